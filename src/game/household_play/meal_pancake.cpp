/*
 * Makes the pancake in five drags: butter into the pan, batter by spoon, spatula to the pan,
 * pancake onto the plate, candy on top. EattingView calls pick on a touch, carry on each move and
 * returnHome on an early release. Each carry step moves its thing, tests the target, and on
 * contact calls land and sets up what follows. No variable records the progress: pick offers what
 * is visible and kAvailable, so a step that forgets to hide, show or mark a sprite breaks the
 * order. The last step closes the pop-up and has the course served.
 */
#include "game/household_play/meal_pancake.h"

#include "game/household_play/eatting_view.h"

namespace game {
namespace {

constexpr Point kPan{254, 424};
constexpr Point kBesideStove{576, 352};
constexpr Point kSpoonHome{622, 438};
constexpr Point kSideSpatulaHome{648, 428};
constexpr Point kPanSpatulaHome{414, 522};
constexpr Point kPanCakeHome{316, 392};
constexpr double kSidePlateScale = 0.8;
/// The spoon is filled where it meets this corner of the bowl.
constexpr Box kBatter{kBesideStove.x, kBesideStove.y, kBesideStove.x + 70, kBesideStove.y + 70};

// Scale 0 is for things that grow into view, hidden for those that appear at once.
constexpr Look kShrunk{.scale = 0};
constexpr Look kHidden{.visible = false};

}  // namespace

MealPancake::MealPancake(EattingView& meal) : scene(meal) {
  cakeStove = createSprite(this, "EattingView_PanCakeStove.png", {304, 350});
  stoveKnob = createSprite(this, "EattingView_PanCakeStoveBtn.png", {418, 276});
  panBack = createSprite(this, "EattingView_PanCakePanBack.png", kPan);
  panButter = createSprite(this, "EattingView_PanCakeButterAnim1.png", {304, 396}, kShrunk);
  panSpatula = createSprite(this, "EattingView_PanCakeTavitho.png", kPanSpatulaHome, kHidden);
  panCake = createSprite(this, "EattingView_PanCakeAnim1.png", kPanCakeHome, {.opacity = 0});
  // One layer up, so that the pancake at z 0 lies inside the pan.
  panFront = createSprite(this, "EattingView_PanCakePanFront.png", kPan, {.z = 1});
  sidePlate = createSprite(this, "EattingView_Plate.png", {588, 334}, {.scale = 0.7});
  plateCake = createSprite(this, "EattingView_PanCakeAnim4.png", {586, 360}, kHidden);
  butterPat = createSprite(this, "EattingView_PanCakeButterAnim1.png", kBesideStove);
  batterBowl = createSprite(this, "EattingView_PanCakeBowlBack.png", kBesideStove, kShrunk);
  bowlBatter = createSprite(batterBowl, "EattingView_PanCakeBowlItem.png", {102, 80});
  bowlCandy = createSprite(batterBowl, "EattingView_PanCakeCandy.png", {98, 88}, {.scale = 0.9, .visible = false});
  createSprite(batterBowl, "EattingView_PanCakeBowlFront.png", {102, 80});
  batterSpoon = createSprite(this, "EattingView_PanCakeSpoon.png", kSpoonHome, kHidden);
  spoonBatter = createSprite(batterSpoon, "EattingView_PanCakeSpoonItem.png", {90, 90});
  sideSpatula = createSprite(this, "EattingView_PanCakeTavitho.png", kSideSpatulaHome, kShrunk);
  servingPlate = createSprite(this, "EattingView_PanCakePlate.png", {274, 336}, kShrunk);
  readyPancake = createSprite(this, "EattingView_PanCakeReady.png", {266, 418}, kShrunk);
  looseCandy = createSprite(this, "EattingView_PanCakeCandy.png", kBesideStove, kHidden);
}

std::optional<MealDrag> MealPancake::pick() const {
  const auto offered = [](const Node* thing) { return thing->visible() && thing->opacity() == kAvailable; };
  if (offered(butterPat) && scene.touched(butterPat)) return MealDrag::Butter;
  if (offered(batterSpoon) && scene.touched(batterSpoon)) return MealDrag::Spoon;
  if (offered(sideSpatula) && scene.touched(sideSpatula)) return MealDrag::SideSpatula;
  if (offered(panSpatula) && scene.touched(panSpatula)) return MealDrag::PanSpatula;
  // The candy must be on offer, but it is a touch on the bowl that takes it.
  if (offered(bowlCandy) && scene.touched(batterBowl)) return MealDrag::Candy;
  return std::nullopt;
}

void MealPancake::carry(MealDrag drag) {
  switch (drag) {
    case MealDrag::Butter: return carryButter();
    case MealDrag::Spoon: return carrySpoon();
    case MealDrag::SideSpatula: return carrySpatula();
    case MealDrag::PanSpatula: return carryPancake();
    default: return carryCandy();
  }
}

void MealPancake::carryButter() {
  butterPat->setPosition(scene.touchPoint + EattingView::dragLift);
  // panButter is still at scale 0 here and marks where the butter has to go.
  if (!butterPat->overlaps(panButter)) return;

  scene.land();
  audio().play("fry.mp3");
  // kUsed also makes EattingView drop a hint for the butter that comes late.
  butterPat->setOpacity(kUsed);
  butterPat->hide();
  panButter->run(scaleTo(1, 0.2));
  scene.stepPraise(panButter->position(), 0.5);
  panButter->run(delay(0.4),
                 animate({"EattingView_PanCakeButterAnim2.png", "EattingView_PanCakeButterAnim3.png"}, 0.5));
  // Plate and bowl stand at almost the same place, so the plate goes until carrySpatula brings it
  // back.
  sidePlate->setScale(0);
  batterBowl->run(delay(0.5), scaleTo(1, 0.3));
  batterSpoon->run(delay(0.5), appear(), scene.showHint(MealHint::Batter));
}

void MealPancake::carrySpoon() {
  batterSpoon->setPosition(scene.touchPoint);
  // The target is the square from (576, 352) to (646, 422).
  if (!batterSpoon->box().intersects(kBatter)) return;

  scene.land();
  audio().play("fry.mp3");
  batterSpoon->setOpacity(kUsed);
  batterSpoon->setPosition({390, 530});
  // Counted from the landing, the batter slides off from 0.3 to 1 second and fades from 1.5 to 2,
  // while the pancake fades in from 1 to 1.5. The bowl goes at 1.5, the next spatula grows at 2,
  // and the spoon leaves at 2.5.
  spoonBatter->run(delay(0.3), moveBy({-50, -80}, 0.7), delay(0.5), fadeOut(0.5));
  panCake->run(delay(1), fadeIn(0.5));
  batterBowl->run(delay(1.5), scaleTo(0, 0));
  sideSpatula->run(delay(2), scaleTo(1, 0.2), scene.showHint(MealHint::Spatula));
  batterSpoon->run(delay(2.5), moveBy({-600, 0}, 0.7), vanish());
}

void MealPancake::carrySpatula() {
  sideSpatula->setPosition(scene.touchPoint);
  if (!sideSpatula->overlaps(panSpatula)) return;

  scene.land();
  sideSpatula->setOpacity(kUsed);
  sideSpatula->hide();
  // Once shown, this spatula can be picked, well before the plate starts to grow at 3 seconds;
  // carryPancake allows for that.
  panSpatula->show();
  scene.stepPraise(panSpatula->position(), 0.5);
  panSpatula->run(delay(0.5), moveBy({0, -30}, 1.5));
  panCake->run(
      delay(0.5),
      animate({"EattingView_PanCakeAnim2.png", "EattingView_PanCakeAnim3.png", "EattingView_PanCakeAnim4.png"}, 1));
  sidePlate->run(delay(3), scaleTo(kSidePlateScale, 0.2), scene.showHint(MealHint::Plate));
}

void MealPancake::carryPancake() {
  // The pancake keeps 80 behind the finger on both axes: a touch at (500, 500) puts it at (420,
  // 420). At z 5 both pass over the pan's front, which is at 1.
  placePancake(scene.touchPoint, scene.touchPoint - Point{80, 80}, 5);
  if (!panCake->overlaps(plateCake)) return;

  scene.land();
  panSpatula->setOpacity(kUsed);
  panCake->hide();
  plateCake->show();
  // Stopping also drops the Plate hint queued behind the plate's growth.
  sidePlate->stopActions();  // a quick child is here before the plate, which would come after the clearing and stay
  sidePlate->setScale(kSidePlateScale);
  scene.stepPraise(plateCake->position(), 0.5);
  panSpatula->run(delay(0.5), moveBy({1200, 0}, 0.7), vanish());
  for (Sprite* cleared : {cakeStove, stoveKnob, panBack, panFront, sidePlate, plateCake}) {
    cleared->run(delay(1.5), scaleTo(0, 0.2));
  }
  for (Sprite* brought : {servingPlate, readyPancake, batterBowl}) brought->run(delay(1.5), scaleTo(1, 0.2));
  // The bowl has been at scale 0 since the batter went into the pan, so its contents change
  // unseen.
  bowlBatter->hide();
  bowlCandy->run(delay(1.5), appear(), scene.showHint(MealHint::Candy));
}

void MealPancake::carryCandy() {
  bowlCandy->hide();
  looseCandy->show();
  looseCandy->setPosition(scene.touchPoint + EattingView::dragLift);
  if (!looseCandy->overlaps(readyPancake)) return;

  // Without this the release would call returnHome, and the candy would be back in the bowl.
  scene.land();
  looseCandy->setPosition({260, 472});
  scene.stepPraise(looseCandy->position(), 0.5);
  run(delay(1), scaleTo(0, 0.3));
  scene.serve(2);
}

void MealPancake::returnHome(MealDrag drag) {
  switch (drag) {
    // The place is restored before the hint, since the hand starts from where the butter lies.
    case MealDrag::Butter: butterPat->setPosition(kBesideStove); return scene.ShowHint(MealHint::Butter);
    case MealDrag::Spoon:
      // This one hint starts where its tool was let go.
      scene.ShowHint(MealHint::Batter);
      return batterSpoon->setPosition(kSpoonHome);
    case MealDrag::SideSpatula: sideSpatula->setPosition(kSideSpatulaHome); return scene.ShowHint(MealHint::Spatula);
    case MealDrag::PanSpatula: placePancake(kPanSpatulaHome, kPanCakeHome, 0); return scene.ShowHint(MealHint::Plate);
    default:
      looseCandy->hide();
      bowlCandy->show();
      return scene.ShowHint(MealHint::Candy);
  }
}

void MealPancake::placePancake(Point spatula, Point cake, int z) {
  panSpatula->setPosition(spatula);
  panCake->setPosition(cake);
  panSpatula->setZ(z);
  panCake->setZ(z);
}

}  // namespace game
