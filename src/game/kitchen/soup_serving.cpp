/*
 * Runs the second half of the soup, from the stove being switched off to the last spoonful. The
 * pan is dragged to the bowl and poured, then the spoon alternates between offerEmptySpoon,
 * dipSpoon and feedSpoonful until soupSips reaches kSpoonfuls and eaten is called. Depth matters
 * throughout: the spoon's z is set relative to bowlSoup, to put it under or over the surface.
 */
#include "game/kitchen/soup.h"

namespace game::cooking {
namespace {

constexpr Point kPanPouring{362.4, 411.04};
constexpr Point kToTheMiddle{300, 0};
constexpr Point kSpoonInBowl{469.2, 287.55};
constexpr Point kSpoonAtMouth{220.8, 712.11};
constexpr int kSpoonfuls = 3;

}  // namespace

void Soup::switchOff() {
  setStove(false);
  servingBowl->run(delay(1), bringIn(kBowlRest));
  const auto lift = [this] {
    cookingPan->setZ(5);
    panSoup->setZ(5);
  };
  // The soup's offset from the finger keeps it in place inside the pan: the rest points differ by
  // 462 - 532.8 = -70.8 and 323.61 - 343.44 = -19.83, close to {-70, -20}.
  const DragStep overBowl{.carried = {{cookingPan, kPanRest}, {panSoup, kPanSoupRest, {-70, -20}}},
                          .hitPoints = {{186, 344.34}, {213.6, 283.94}},
                          .hint = Hint{{375.6, 272.23}, {51.6, 211.83}},
                          .taken = lift,
                          .dropped = [this] { pourIntoBowl(); }};
  soupStep.offerDrag({.hint = 2, .unlock = 2.1}, overBowl);
}

void Soup::pourIntoBowl() {
  tilt(cookingPan, -30, kPanPouring);
  tilt(panSoup, -30, {314.4, 356.96});
  panSoup->run(delay(0.2), shrinkInto(kBowlSoupRest, 2));
  bowlSoup->run(fillUp());
  kitchen.sparkleAfter(2.2, {122.4, 233.46});
  cookingPan->run(delay(2.2), setDown(kPanRest, 1), delay(0.5), moveTo(kPanPouring + kOffRight, 0.5));
  stove->run(delay(3.7), sendOff(kOffRight, Ease::Linear));
  servingBowl->run(delay(4.5), sendOff(kBowlRest + kToTheMiddle, Ease::Linear));
  bowlSoup->run(delay(4.5), moveBy(kToTheMiddle, 0.5));
  soupSpoon->run(delay(5.2), bringIn(kSpoonRest));
  offerEmptySpoon({.hint = 6.2, .unlock = 6.3});
}

void Soup::offerEmptySpoon(Timing timing) {
  const DragStep intoBowl{.carried = {{soupSpoon, kSpoonRest}},
                          .hitPoints = {{432, 271.32}, {494.4, 254.2}},
                          .hint = kSpoonHint,
                          .taken = [this] { soupSpoon->setZ(bowlSoup->z() + 1); },
                          .dropped = [this] { dipSpoon(); }};
  soupStep.offerDrag(timing, intoBowl);
}

void Soup::dipSpoon() {
  soupSpoon->setPosition(kSpoonInBowl);
  soupSpoon->setZ(bowlSoup->z() - 1);
  const auto surface = [this] { soupSpoon->setZ(bowlSoup->z() + 1); };
  // The spoon dips behind the soup and changes to its full picture there, out of sight, before it
  // is raised above the surface. The turns end at 0.2 + 0.5 + 0.5 = 1.2 s, when the next hint is
  // due.
  soupSpoon->run(delay(0.2), rotateTo(-10, 0.5), showPicture("soup_spoon_2.png"), surface, rotateTo(0, 0.5));
  // Home is now the bowl, so a full spoon that is let go returns there and not to its first place.
  const DragStep toMouth{.carried = {{soupSpoon, kSpoonInBowl}},
                         .hitPoints = {{163.2, 676.06}, {153.6, 657.13}},
                         .hint = Hint{{424.8, 278.54}, {94.8, 649.01}},
                         .dropped = [this] { feedSpoonful(); }};
  soupStep.offerDrag({.hint = 1.2, .unlock = 1.3}, toMouth);
}

void Soup::feedSpoonful() {
  audio().play("drink_soup.mp3");
  soupSpoon->setPosition(kSpoonAtMouth);
  soupSpoon->run(delay(1), showPicture("spoon_bowl.png"), delay(0.2), moveTo(kSpoonRest, 0.5));
  if (++soupSips < kSpoonfuls) return offerEmptySpoon({.hint = 1.7, .unlock = 1.8});

  // The third spoonful offers no further step, so the lock taken at pickup has to be lifted here.
  kitchen.unlockAfter(1.8);
  servingBowl->run(delay(2), sendOff(kBowlRest + kToTheMiddle + kOffRight, Ease::Linear));
  bowlSoup->run(delay(2), moveBy(kOffRight, 0.5));
  soupSpoon->run(delay(2), moveTo(kSpoonAtMouth + kOffRight, 0.5));
  eaten();
}

}  // namespace game::cooking
