/*
 * Leads the meal through its courses and passes each touch to the owner of the thing under it.
 * GenratePopup moves to the next course and shows the wishes; a course that needs making opens its
 * pop-up, which calls serve once it is ready, and the others are served directly. After a course's
 * last feeding, countBite goes back to GenratePopup or ends the level. dragged names the thing in
 * hand, and land empties it so that the release does not send home what has already arrived.
 */
#include "game/household_play/eatting_view.h"

namespace game {
namespace {

constexpr double kWishingSeconds = 3;

}  // namespace

EattingView::EattingView()
    : HouseholdScene(EattingView_Hint, 10),
      juicePopup(add<MealJuice>({}, ActivityPopUp::kClosed, *this)),
      pancakePopup(add<MealPancake>({}, ActivityPopUp::kClosed, *this)) {
  GenratePopup();
  addFrame();
}

void EattingView::GenratePopup() {
  // This needs the courses to be numbered in serving order without gaps; the first call steps on
  // from None.
  currentCourse = MealStage(int(currentCourse) + 1);
  table.showWishes(currentCourse);
  switch (currentCourse) {
    case MealStage::Juice: return juicePopup->run(delay(kWishingSeconds), scaleTo(1, 0.2), showHint(MealHint::Mix));
    case MealStage::Pancake:
      return pancakePopup->run(delay(kWishingSeconds), scaleTo(1, 0.2), showHint(MealHint::Butter));
    default: return serve(kWishingSeconds);
  }
}

void EattingView::countBite() {
  // With two servings, the first bite makes 1 and returns; the second makes 2, resets the count
  // and moves on.
  if (++biteCount < MealTable::servingsOf(currentCourse)) return;
  biteCount = 0;
  if (currentCourse == MealStage::Pancake) {
    sceneFinale(1);
  } else {
    GenratePopup();
  }
}

void EattingView::ShowHint(MealHint step) {
  const MealJuice& juice = *juicePopup;
  const MealPancake& cake = *pancakePopup;
  const auto show = [this](MealDrag drag, const Node* thing, const Node* to) {
    showDrag(drag, thing, thing->position(), to);
  };
  switch (step) {
    case MealHint::Feed: return show(MealDrag::BoyDish1, table.firstDish(), table.boyMouth());
    case MealHint::Mix:
      // The button is kUsed once pressed, so a hint that comes late shows nothing.
      if (juice.mixerButton->opacity() == kAvailable) hint->TapEffect(juice.mixerButton->position());
      return;
    case MealHint::Pour: return showDrag(MealDrag::Jar, juice.mixerJar, {322, 568}, juice.juiceGlass);
    case MealHint::Butter: return show(MealDrag::Butter, cake.butterPat, cake.panBack);
    case MealHint::Batter: return show(MealDrag::Spoon, cake.batterSpoon, cake.panBack);
    case MealHint::Spatula: return show(MealDrag::SideSpatula, cake.sideSpatula, cake.panBack);
    case MealHint::Plate: return show(MealDrag::PanSpatula, cake.panSpatula, cake.sidePlate);
    case MealHint::Candy: return show(MealDrag::Candy, cake.batterBowl, cake.readyPancake);
  }
}

Action EattingView::showHint(MealHint step) {
  return [this, step] { ShowHint(step); };
}

void EattingView::showDrag(MealDrag drag, const Node* thing, Point from, const Node* to) {
  // A quick child picks a thing up before its hint is due, and nothing would ever stop a hint that came after that.
  if (dragged == drag || thing->opacity() == kUsed) return;
  hint->HideHand();
  hint->OneWayMove(from, to->position(), 0, 0.7, 1);
}

void EattingView::touchBegan() {
  // The mixer button is tapped, not dragged, so it leaves dragged alone.
  juicePopup->pressMixer();
  // The table is asked first, and the first to answer keeps the touch.
  dragged = table.pick();
  if (!dragged) dragged = juicePopup->pick();
  if (!dragged) dragged = pancakePopup->pick();
  if (!dragged) return;
  audio().play("tap button.mp3");
  if (dragged == MealDrag::BoyDish1 || !MealTable::holds(*dragged)) hint->HideHand();
}

void EattingView::touchMoved() {
  if (!dragged) return;
  if (MealTable::holds(*dragged)) return table.carry(*dragged);
  if (dragged == MealDrag::Jar) return juicePopup->carry();
  pancakePopup->carry(*dragged);
}

void EattingView::touchEnded() {
  const std::optional<MealDrag> drag = std::exchange(dragged, std::nullopt);
  if (!drag) return;
  if (MealTable::holds(*drag)) return table.returnHome(*drag);
  if (drag == MealDrag::Jar) return juicePopup->returnHome();
  pancakePopup->returnHome(*drag);
}

}  // namespace game
