// Washing the baby's hair and body; then, out of the tub, the towel, the powder and the clothes.

#include "game/birth_care/bath_view.h"

namespace game {
namespace {

/// The shower's effect, left white, and turned the way that the tin points.
constexpr Spray kPowderCloud{"Shower.plist", {20, 26}, {.scale = {1, 0.55}, .rotation = 75}};
constexpr int kPowderStrokes = 150;

}  // namespace

using enum BathStage;

void BathView::startShampoo() {
  dropTarget->setPosition({384, 704});
  growIn(Shampoo);
}

void BathView::pourShampoo() {
  constexpr Pour kShampoo{
      .picture = "shampoo_use_2.png", .firstDrop = {7, 142}, .laterDrops = {7, 142}, .fall = {0, -10}};
  endDrag();
  heldTool->run(moveTo({450, 674}, 0.5), pour(kShampoo, hairShampoo),
                shrinkAway(shampooThumb, [this] { growIn(HairRub); }));
}

void BathView::finishRub(const Node* sparkleOn, Play clapping) {
  endDrag();
  cheer(clapping);
  stepPraise(sparkleOn->position());
}

void BathView::rubHair() {
  hairFoam->setOpacity(hairFoam->opacity() + 1);
  if (!rub(hairShampoo, Rub::Down, "rubbing_soap.mp3")) return;
  finishRub(hairShampoo, Play::Once);
  hairShampoo->setOpacity(0);
  hairFoam->setOpacity(255);
  heldTool->run(shrinkAway(rubHandThumb, [this] { growIn(HairShower); }));
}

void BathView::rinseHair() {
  if (!rub(hairFoam, Rub::Down, "shower_new_1.mp3")) return;
  finishRub(hairShampoo, Play::Once);
  hairFoam->setOpacity(0);
  heldTool->run(shrinkAway(showerThumb, [this] { growIn(BodySoap); }));
}

void BathView::soapBody() {
  if (!rub(bodyFoam, Rub::Up, "rubbing_soap.mp3")) return;
  finishRub(bodyFoam, Play::Once);
  bodyFoam->setOpacity(255);
  heldTool->run(shrinkAway(soapThumb, [this] { growIn(BodyShower); }));
}

void BathView::rinseBody() {
  if (!rub(bodyFoam, Rub::Down, "shower_new_1.mp3")) return;
  finishRub(bodyFoam, Play::Loop);
  bodyFoam->setOpacity(0);
  heldTool->run(shrinkAway(secondShowerThumb, [this] { leaveTub(); }));
}

void BathView::leaveTub() {
  babySkeleton->setPosition({365, 37});
  for (Sprite* part : {tubBack, tubFront, tubWater, tubWaterTop, coldTap, hotTap, toolPanel, tubFoam}) part->hide();
  for (Sprite* toy : tubToy) toy->hide();
  towelDrops->show();
  slideIn(Towel);
}

void BathView::dry() {
  if (!rub(towelDrops, Rub::Down, "towel.mp3")) return;
  finishRub(bodyFoam, Play::Loop);
  towelDrops->setOpacity(0);
  heldTool->run(slideAway(towelThumb, [this] { slideIn(Powder); }));
}

void BathView::powder() {
  loopSound.start("powder.mp3");
  if (!spraying()) startSpray(kPowderCloud);
  if (++powderStrokes < kPowderStrokes) return;
  endDrag();
  cheer(Play::Loop);
  chimeAndPraise();
  heldTool->run(slideAway(powderThumb, [this] { slideIn(Clothes); }));
}

void BathView::dress() {
  endDrag();
  heldTool->run(flyHome(towelDrops), [this] {
    showClothes(true);
    babySkeleton->setAnimation("breathing", Play::Loop);
    after(0.1, &GuidedScene::laugh);
    after(0.1, &GuidedScene::end_particle);
  });
}

}  // namespace game
