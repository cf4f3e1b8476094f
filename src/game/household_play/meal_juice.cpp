/*
 * Lets the child blend the pineapple and pour the juice. Pressing the button starts a two-second
 * blend, after which the jar can be dragged and the glass slides in. When the jar meets the glass,
 * pour plays the rest on timers, closes the pop-up and has the course served. The jar's opacity
 * guards the order: it is kUsed until the blending ends and again once pouring starts.
 */
#include "game/household_play/meal_juice.h"

#include "game/household_play/eatting_view.h"

namespace game {
namespace {

constexpr Point kJarHome{296, 564};

}  // namespace

MealJuice::MealJuice(EattingView& meal) : scene(meal) {
  juiceGlass = createSprite(this, "EattingView_GlassAnim4.png", {1400, 414}, {.scale = 1.2});
  createSprite(this, "EattingView_MixtureBottom.png", {326, 392});
  mixerButton = createSprite(this, "EattingView_MixtureBtn.png", {328, 370});
  mixerJar = createSprite(this, "EattingView_MixtureBack.png", kJarHome, {.opacity = kUsed});
  // Fruit and front move with the jar as its children; the lid belongs to the pop-up, so carry has
  // to hide it.
  jarPineapple = createSprite(mixerJar, "EattingView_PinepleAnim1.png", {144, 88});
  jarFront = createSprite(mixerJar, "EattingView_MixtureFront.png", {114, 118});
  jarLid = createSprite(this, "EattingView_MixtureTop.png", {294, 572});
}

void MealJuice::pressMixer() {
  if (!scene.touchedAt(mixerButton, kAvailable)) return;
  scene.hint->HideHand();
  mixerButton->setRotation(90);
  mixerButton->setOpacity(kUsed);
  jarPineapple->run(
      animate({"EattingView_PinepleAnim2.png", "EattingView_PinepleAnim3.png", "EattingView_PinepleAnim4.png"}, 0.5));
  audio().play("beep.mp3");
  audio().play("mixer.mp3");
  after(2, &MealJuice::finishMixing);
}

void MealJuice::finishMixing() {
  mixerButton->setRotation(0);
  mixerJar->setOpacity(kAvailable);
  juiceGlass->run(delay(0.5), moveTo({596, 414}, 0.7), scene.showHint(MealHint::Pour));
}

std::optional<MealDrag> MealJuice::pick() const {
  if (scene.touchedAt(mixerJar, kAvailable)) return MealDrag::Jar;
  return std::nullopt;
}

void MealJuice::carry() {
  mixerJar->setPosition(scene.touchPoint + Point{-50, 50});
  jarLid->hide();
  if (mixerJar->overlaps(juiceGlass)) pour();
}

void MealJuice::returnHome() {
  jarLid->show();
  mixerJar->setPosition(kJarHome);
  scene.ShowHint(MealHint::Pour);
}

void MealJuice::pour() {
  // Landing first keeps the release from calling returnHome, which would pull the jar out of its
  // pouring pose.
  scene.land();
  audio().play("pour_milk.mp3");
  mixerJar->setOpacity(kUsed);
  mixerJar->setPicture("EattingView_juceJar2.png");
  mixerJar->setPosition({510, 576});
  jarFront->hide();
  jarPineapple->hide();
  juiceGlass->run(
      delay(0.5),
      animate({"EattingView_GlassAnim3.png", "EattingView_GlassAnim2.png", "EattingView_GlassAnim1.png"}, 0.3));
  // The jar stands up again at 2.7 seconds, and the pop-up shrinks away from 4 to 4.2, before the
  // 5 given to serve are over.
  mixerJar->run(delay(1.7), showPicture("EattingView_juceJar1.png"), delay(1), [this] { standJarUp(); });
  run(delay(4), scaleTo(0, 0.2));
  scene.serve(5);
}

void MealJuice::standJarUp() {
  mixerJar->setPicture("EattingView_MixtureFront.png");
  mixerJar->setPosition(kJarHome);
  jarFront->show();
  jarLid->show();
}

}  // namespace game
