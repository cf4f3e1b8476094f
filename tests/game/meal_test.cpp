/*
 * Drives level 9, a meal, from the first dishes to the pancake and checks what can be picked up,
 * what a drop does and when the pointing hand appears. Tests let playUntilAt bring the level to a
 * dish standing at a known place, then act with the finger themselves and judge the outcome by
 * sprites, sounds and the hand. Because a play-through moves forward, steps within one test must
 * follow the order in which the level offers them.
 */
#include "game/game_test.h"

namespace player {
namespace {

constexpr Point kBoyMouth{196, 528};
constexpr Point kGirlMouth{588, 534};
constexpr Point kFarCorner{60, 960};

std::string picture(const std::string& name) {
  return "EattingView_" + name + ".png";
}

class Meal : public GameTest {
 protected:
  Meal() { enter(9); }

  /// What stands there at its full size, in sight.
  static const Sprite* at(Point place, const std::string& name) {
    for (const Sprite* thing : seeAll(picture(name))) {
      if (thing->position() == place && thing->scale() == 1) return thing;
    }
    return nullptr;
  }
  // Automatic play may stop in the middle of a gesture, so the finger is lifted before the test
  // starts its own. The sprite is then looked up afresh, and the result is null if it is no longer
  // in place.
  const Sprite* playUntilAt(Point place, const std::string& name) {
    playUntil([&] { return at(place, name) != nullptr; });
    child.lift();
    return at(place, name);
  }
  // The pick-up sound is the evidence, so a tap on something that is not on offer gives false.
  bool picksUp(Point place) {
    const auto before = timesHeard("tap button.mp3");
    child.tap(place);
    return timesHeard("tap button.mp3") > before;
  }
  bool handComes(double patience = 1.5) {
    return child.waitUntil([] { return fingertip().has_value(); }, patience);
  }
  // A failed ASSERT leaves just this helper and the calling test runs on; the early return keeps
  // `value()` from being called with no hand to watch.
  void expectHand(Point from, Point to) {
    ASSERT_TRUE(handComes());
    const Hint hint = child.watchHand().value();
    EXPECT_LT(distance(hint.from, from), 12) << hint.from;
    EXPECT_LT(distance(hint.to, to), 12) << hint.to;
  }
};

TEST_F(Meal, FoodIsEatenOnlyByItsOwnChildAndACourseWaitsForBoth) {
  const Sprite* burger = playUntilAt({196, 266}, "Item1");
  newSounds();
  child.press(burger->position());
  child.moveTo(kGirlMouth);
  child.rub(5);
  child.lift();
  EXPECT_THAT(newSounds(), ElementsAre("tap button.mp3"));

  child.flick({566, 268}, kGirlMouth);
  EXPECT_THAT(newSounds(), ElementsAre("tap button.mp3", testing::_, "eat.mp3"));
  child.wait(4);
  // The girl has eaten but the boy's burger is still there, so the next course stays away for 4 s,
  // longer than the 3.2 s it takes once both are done.
  EXPECT_FALSE(see(picture("Item3")));
  expectHand({196, 266}, kBoyMouth);

  child.flick(burger->position(), kBoyMouth);
  EXPECT_NEAR(secondsUntil([] { return at({200, 220}, "Item3"); }), 3.2, kTwoFrames);
}

TEST_F(Meal, WhatIsLetGoReturnsHomeAndOnlyHintedStepsShowTheHandAgain) {
  struct LetGo {
    const char* name;
    Point home;
    std::optional<Hint> hand;
  };
  // One play-through serves the whole table, so rows keep the level's order. A row without a hand
  // asserts that none comes back. The hand's start can differ from the home: for MixtureBack it is
  // 26 units away, outside expectHand's 12, and for PanCakeSpoon it is the corner where the spoon
  // was let go.
  const LetGo cases[] = {
      {"Item1", {196, 266}, Hint{{196, 266}, kBoyMouth}},
      {"Item4", {574, 222}},
      {"Item5", {156, 206}},
      {"Item5_1", {210, 190}},
      {"Item5_2", {244, 212}},
      {"Item6", {576, 190}},
      {"Item6_1", {512, 212}},
      {"Item6_2", {606, 216}},
      {"MixtureBack", {296, 564}, Hint{{322, 568}, {596, 414}}},
      {"GlassAnim1", {558, 256}},
      {"PanCakeButterAnim1", {576, 352}, Hint{{576, 352}, {254, 424}}},
      {"PanCakeSpoon", {622, 438}, Hint{kFarCorner, {254, 424}}},
      {"PanCakeTavitho", {648, 428}, Hint{{648, 428}, {254, 424}}},
      {"PanCakeTavitho", {414, 522}, Hint{{414, 522}, {588, 334}}},
      {"Item8", {200, 216}},
  };
  for (const auto& [name, home, hand] : cases) {
    SCOPED_TRACE(name);
    const Sprite* thing = playUntilAt(home, name);
    playUntil([&] { return thing->opacity() == 255; });
    child.wait(3.5);
    child.press(thing->position());
    child.moveTo(kFarCorner);
    EXPECT_LT(distance(thing->position(), kFarCorner), 71);
    EXPECT_FALSE(handComes());
    child.lift();
    EXPECT_EQ(thing->position(), home);
    EXPECT_EQ(thing->z(), 0);
    if (hand) {
      expectHand(hand->from, hand->to);
    } else {
      EXPECT_FALSE(handComes());
    }
  }
}

TEST_F(Meal, DroppedCandyIsBackInTheBowl) {
  playUntilSeen(picture("PanCakeCandy"));
  const Sprite* inBowl = see(picture("PanCakeCandy"));
  child.wait(0.3);
  child.press({576, 352});
  child.moveTo(kFarCorner);
  // The dragged candy is a different sprite from the one in the bowl, and exactly one of the two
  // shows at a time.
  EXPECT_THAT(seeAll(picture("PanCakeCandy")), ElementsAre(Not(inBowl)));
  child.lift();
  EXPECT_THAT(seeAll(picture("PanCakeCandy")), ElementsAre(inBowl));
  expectHand({576, 352}, {266, 418});
}

TEST_F(Meal, WhatHasBeenFedCannotBePickedAgain) {
  playUntilAt({196, 266}, "Item1");
  child.flick({196, 266}, kBoyMouth);
  ASSERT_TRUE(see(picture("Item1")));
  EXPECT_FALSE(picksUp(kBoyMouth));

  const Sprite* glass = playUntilAt({186, 260}, "GlassAnim1");
  child.flick(glass->position(), kBoyMouth);
  // The extra parentheses keep the macro from splitting the braces at their comma.
  EXPECT_EQ(glass->position(), (Point{264, 438}));
  EXPECT_FALSE(picksUp(glass->position()));

  finishLevel();
  EXPECT_EQ(timesHeard("eat.mp3"), 12);
  EXPECT_EQ(timesHeard("drink.mp3"), 2);
}

TEST_F(Meal, AToolCanBePickedOnlyWhileItIsOffered) {
  playUntilAt({328, 370}, "MixtureBtn");
  child.wait(0.3);
  EXPECT_FALSE(picksUp({296, 564}));
  child.tap({328, 370});
  child.wait(1.8);
  child.tap({328, 370});
  EXPECT_FALSE(picksUp({296, 564}));
  EXPECT_EQ(timesHeard("mixer.mp3"), 1);

  playUntilAt({576, 352}, "PanCakeButterAnim1");
  child.wait(0.3);
  EXPECT_FALSE(picksUp({680, 500})) << "the hidden spoon";
  ASSERT_FALSE(picksUp({414, 522})) << "the hidden spatula";

  playUntilAt({586, 360}, "PanCakeAnim4");
  EXPECT_FALSE(picksUp(see(picture("PanCakeTavitho"))->position())) << "the spatula that is leaving";
}

TEST_F(Meal, NoHandIsLeftShowingAStepThatAQuickChildHasDone) {
  // The wishes close while the first dishes are still growing.
  secondsUntil([] { return see(picture("ThinkingPopup")); });
  // These waits let time pass without playing the level, unlike playUntil, so the burger is still
  // there for the quick flick.
  secondsUntil([] { return !see(picture("ThinkingPopup")); });
  child.flick({196, 266}, kBoyMouth);
  EXPECT_EQ(timesHeard("eat.mp3"), 1);
  EXPECT_FALSE(handComes());

  playUntilSeen(picture("MixtureBtn"));
  child.wait(0.1);
  child.tap(see(picture("MixtureBtn")));
  EXPECT_FALSE(handComes(2.8));
  child.press({296, 564});
  child.moveTo({700, 414});
  child.rub(20);
  child.lift();
  EXPECT_EQ(timesHeard("pour_milk.mp3"), 1);
  EXPECT_FALSE(handComes(4));
}

TEST_F(Meal, APancakeLiftedBeforeItsPlateIsDueLandsOnItAndIsClearedWithIt) {
  playUntilAt({414, 522}, "PanCakeTavitho");
  // Other plates may already be in sight, so the pancake's plate is checked as a difference of
  // one.
  const auto plates = [] { return seeAll(picture("Plate")).size(); };
  const auto onTheTable = plates();
  child.flick({414, 522}, {666, 440});
  EXPECT_EQ(plates(), onTheTable + 1);
  child.wait(3.5);
  EXPECT_EQ(plates(), onTheTable);
  expectHand({576, 352}, {266, 418});
}

}  // namespace
}  // namespace player
