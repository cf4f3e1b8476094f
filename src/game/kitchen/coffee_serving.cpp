/*
 * Serves the coffee: milk goes into a glass, the whipped cream goes on it, a straw is put in and
 * the mother drinks. Each stage before the last starts its animations, offers the next drag on
 * coffeeStep and returns, so control passes through the dropped callbacks from offerMilk() to
 * drink(), which reports the end through drunk. Delays count from the start of a stage, and the
 * unlock times are set by hand to follow the last arrival.
 */
#include "game/kitchen/coffee.h"

namespace game::cooking {
namespace {

constexpr Point kCupRest{424.8, 237.97};
constexpr Point kCupPark{-574, 237.97};
constexpr Point kHeldCupRest{426, 260.51};
constexpr Point kCupAtMouth{206.4, 475.94};
constexpr Point kCupSparkle{426, 323.61};
constexpr Point kMilkRest{620.4, 251.49};
constexpr Point kHeldMilkRest{614.4, 250.59};
constexpr Point kBowlRest{660, 210.93};
constexpr Point kCreamRest{644.4, 252.39};
constexpr Point kStrawRest{205.2, 182.08};
constexpr Point kHeldStrawRest{165.6, 201.01};
constexpr Point kStrawInCup{391.2, 324.51};
constexpr Point kNearBottom{0.5, 0.1};

}  // namespace

// Props that share a z are drawn in the order they are added, so the milk goes between the two
// table glasses and the coffee between the two drinking ones. Moving a line here can put a liquid
// in front of its glass.
void Coffee::addServingThings() {
  strawThumb = kitchen.addProp("straw_thumb.png", kStrawRest + kOffLeft);
  strawHeld = kitchen.addProp("straw_use.png", kHeldStrawRest, kHidden);
  coffeeCup = kitchen.addProp("Coffee_cup_1.png", {427.2, 253.3}, kFadedOut);
  tableCups[0] = kitchen.addProp("empty_cup.png", kCupPark, kHidden);
  coffeeCupHeld = kitchen.addProp("Coffee_cup_2.png", kHeldCupRest, kHidden);
  milkInCup = kitchen.addProp("Milk_.png", {424.8, 177.58}, {.z = kOnTable, .scale = 0, .anchor = kNearBottom});
  milkBottle = kitchen.addProp("Milk_Bottle_Thumb_.png", kMilkRest + kFarRight);
  milkBottleHeld = kitchen.addProp("Milk_Bottle_Use_.png", kHeldMilkRest, kHidden);
  milkPour = kitchen.addProp("Milk_Animation_1_.png", {424.8, 263.21}, kHidden);
  // The last argument is z: 0 instead of the default 50 puts the stream behind what stands at
  // kOnTable.
  creamStream = kitchen.addStream("coffee_parti.plist", {440.4, 382.2}, {0.7, 0.4}, 0);
  tableCups[1] = kitchen.addProp("empty_cup.png", kCupPark, kHidden);
  drinkingCups[0] = kitchen.addProp("empty_cup.png", kCupAtMouth, kHidden);
  drinkingCoffee =
      kitchen.addProp("dalgona_coffee.png", {206.4, 433.58}, {.z = kOnTable, .anchor = kNearBottom, .visible = false});
  drinkingCups[1] = kitchen.addProp("empty_cup.png", kCupAtMouth, kHidden);
}

// finishWhipping() has the bowl off the table at 2.5 s, so the glasses come at 3 s. The bottle
// starts at 4.5 s and slides for one second, hence the unlock at 5.6.
void Coffee::offerMilk() {
  kitchen.run(delay(3), sound("panel_come.mp3"));
  for (Sprite* cup : tableCups) cup->run(delay(3), appear(), slideTo(kCupRest));
  milkBottle->run(delay(4.5), bringIn(kMilkRest));
  const DragStep overCup{.thumb = milkBottle,
                         .carried = {{milkBottleHeld, kHeldMilkRest}},
                         .target = tableCups[0],
                         .hint = Hint{{540, 218.14}, {360, 287.55}},
                         .dropped = [this] { pourMilk(); }};
  coffeeStep.offerDrag({.hint = 5.5, .unlock = 5.6}, overCup);
}

void Coffee::pourMilk() {
  tilt(milkBottleHeld, -80, {511.2, 346.14});
  milkPour->run(appear(), repeat(2, animate(numbered("Milk_Animation_%d_.png", 1, 5), 0.25)), vanish());
  kitchen.loopSound("pour_water.mp3", 0, 2.2);
  milkInCup->run(scaleTo(1, 2.5));
  milkBottleHeld->run(delay(2.5), setDown(kHeldMilkRest), vanish());
  // The held bottle is back upright at 2.5 + 0.5 s, and the standing picture takes its place at
  // that moment.
  milkBottle->run(delay(3), appear(), sendOff(kMilkRest + kOffRight));
  // This kBowlRest is not the constant of the same name in coffee_whipping.cpp: the bowl returns
  // to x 660, right of the glass, not to 501.6.
  mixingBowl->run(delay(4), sound("panel_come.mp3"), moveTo(kBowlRest, 1));
  dalgonaCream->run(delay(4), moveTo(kCreamRest, 1));
  const DragStep overCup{.carried = {{mixingBowl, kBowlRest}, {dalgonaCream, kCreamRest, {-20, 40}}},
                         .target = tableCups[0],
                         .hint = Hint{{585.6, 170.37}, {361.2, 282.14}},
                         .dropped = [this] { pourCream(); }};
  coffeeStep.offerDrag({.hint = 5, .unlock = 5.1}, overCup);
}

void Coffee::pourCream() {
  tilt(mixingBowl, -30, {600, 422.76});
  tilt(dalgonaCream, -30, {566.4, 451.61});
  dalgonaCream->run(fadeOut(2.5));
  milkInCup->run(fadeOut(1.8));
  // One picture of the finished coffee fades in over 2 s while milk and cream fade out. The
  // separate glasses may vanish only after that, at 2.5 s.
  coffeeCup->run(fadeIn(2));
  creamStream->run(showFor(2.3));
  kitchen.loopSound("pour_water.mp3", 0, 2.2);
  // Must come after 2.2 s, when loopSound() stops all effects, or the chime could be cut off.
  kitchen.sparkleAfter(2.5, kCupSparkle);
  for (Sprite* cup : tableCups) cup->run(delay(2.5), vanish());
  mixingBowl->run(delay(2.5), setDown(kBowlRest), moveBy(kFarRight, 0.5));
  strawThumb->run(delay(4), bringIn(kStrawRest));
  const DragStep intoCup{.thumb = strawThumb,
                         .carried = {{strawHeld, kHeldStrawRest}},
                         .hitPoints = {{392.4, 338.03}, {426, 310.99}},
                         .hint = Hint{{147.6, 185.69}, {361.2, 307.38}},
                         .dropped = [this] { putStrawIn(); }};
  coffeeStep.offerDrag({.hint = 5, .unlock = 5.1}, intoCup);
}

void Coffee::putStrawIn() {
  strawHeld->setPosition(kStrawInCup);
  kitchen.setParticlesPos(kCupSparkle);
  const DragStep toMouth{.thumb = coffeeCup,
                         .carried = {{coffeeCupHeld, kHeldCupRest}, {strawHeld, kStrawInCup, {-25, 60}}},
                         .hitPoints = {{166.8, 538.14}, {234, 550.76}},
                         .hint = Hint{{351.6, 218.14}, {100.8, 649.01}},
                         .dropped = [this] { drink(); }};
  coffeeStep.offerDrag({.hint = 0.3, .unlock = 0.5}, toMouth);
}

// Calls drunk() at once, while the animations still run. eating_view then waits 4 s, exactly the
// length of putAway: 2.5 + 0.5 + 0.5 + 0.5. A longer putAway would run into the next wish.
void Coffee::drink() {
  const auto putAway = [](Point onTable) {
    return sequence(delay(2.5), moveTo(onTable, 0.5), delay(0.5), moveBy({-1000, 0}, 0.5));
  };
  kitchen.loopSound("drink.mp3", 0, 2);
  coffeeCupHeld->hide();
  strawHeld->setPosition({181.2, 557.97});
  drinkingCoffee->run(appear(), delay(0.2), scaleTo(0, 2));
  kitchen.praiseAfter(2);
  for (Sprite* cup : drinkingCups) cup->run(appear(), putAway({421.2, 237.07}));
  strawHeld->run(putAway(kStrawInCup));
  drunk();
}

}  // namespace game::cooking
