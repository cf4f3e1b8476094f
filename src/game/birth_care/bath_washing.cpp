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

// The drag ends before the bottle moves by itself, so the finger no longer steers it. The run then
// goes in order: half a second to the hair, the pour, and the shrink whose last step brings in the
// rubbing hand.
void BathView::pourShampoo() {
  constexpr Pour kShampoo{
      .picture = "shampoo_use_2.png", .firstDrop = {7, 142}, .laterDrops = {7, 142}, .fall = {0, -10}};
  endDrag();
  heldTool->run(moveTo({450, 674}, 0.5), pour(kShampoo, room.hairShampoo),
                shrinkAway(room.shampooThumb, [this] { growIn(HairRub); }));
}

void BathView::finishRub(const Node* sparkleOn, Play clapping) {
  endDrag();
  cheer(clapping);
  stepPraise(sparkleOn->position());
}

// The foam gains one step of opacity with each rubbing move while the shampoo is rubbed down. The
// end sets both outright, to 255 and 0, since the number of moves need not add up to full foam.
void BathView::rubHair() {
  room.hairFoam->setOpacity(room.hairFoam->opacity() + 1);
  if (!rub(room.hairShampoo, Rub::Down, "rubbing_soap.mp3")) return;
  finishRub(room.hairShampoo, Play::Once);
  room.hairShampoo->setOpacity(0);
  room.hairFoam->setOpacity(255);
  heldTool->run(shrinkAway(room.rubHandThumb, [this] { growIn(HairShower); }));
}

void BathView::rinseHair() {
  if (!rub(room.hairFoam, Rub::Down, "shower_new_1.mp3")) return;
  finishRub(room.hairShampoo, Play::Once);
  room.hairFoam->setOpacity(0);
  heldTool->run(shrinkAway(room.showerThumb, [this] { growIn(BodySoap); }));
}

// The foam is rubbed up here and down again in rinseBody(), on the same sprite, so the 255 set at
// the end is what the rinse starts from.
void BathView::soapBody() {
  if (!rub(room.bodyFoam, Rub::Up, "rubbing_soap.mp3")) return;
  finishRub(room.bodyFoam, Play::Once);
  room.bodyFoam->setOpacity(255);
  heldTool->run(shrinkAway(room.soapThumb, [this] { growIn(BodyShower); }));
}

void BathView::rinseBody() {
  if (!rub(room.bodyFoam, Rub::Down, "shower_new_1.mp3")) return;
  finishRub(room.bodyFoam, Play::Loop);
  room.bodyFoam->setOpacity(0);
  heldTool->run(shrinkAway(room.secondShowerThumb, [this] { leaveTub(); }));
}

void BathView::leaveTub() {
  room.takeBabyOut();
  slideIn(Towel);
}

void BathView::dry() {
  if (!rub(room.towelDrops, Rub::Down, "towel.mp3")) return;
  finishRub(room.bodyFoam, Play::Loop);
  room.towelDrops->setOpacity(0);
  heldTool->run(slideAway(room.towelThumb, [this] { slideIn(Powder); }));
}

void BathView::powder() {
  loopSound.start("powder.mp3");
  if (!spraying()) startSpray(kPowderCloud);
  // Calls 1 to 149 return here; the 150th brings the count to 150 and closes the stage.
  if (++powderStrokes < kPowderStrokes) return;
  endDrag();
  cheer(Play::Loop);
  chimeAndPraise();
  heldTool->run(slideAway(room.powderThumb, [this] { slideIn(Clothes); }));
}

// One contact is enough here, with no rubbing to finish. The clothes fly to the place of the
// towel's drops rather than to their thumb, and only then are they shown on the baby.
void BathView::dress() {
  endDrag();
  heldTool->run(flyHome(room.towelDrops), [this] {
    room.showClothes(true);
    room.babySkeleton->setAnimation("breathing", Play::Loop);
    after(0.1, &GuidedScene::laugh);
    after(0.1, &GuidedScene::end_particle);
  });
}

}  // namespace game
