/*
 * Plays the kitchen level through soup, pizza, coffee and chocolates, and checks the rules for
 * touching things there. A test plays until a thing has come in, lets it settle, and then stirs,
 * cuts, taps or drags it, often too early, too late or with the finger lifted halfway. It then
 * compares positions, opacities, sounds and hints with what an undisturbed game would show. Many
 * checks are exact, since a thing that is let go has to end where it started.
 */
#include "game/game_test.h"

namespace player {
namespace {

// A place with nothing to take, used to start a stroke beside a thing or to let go of one where it
// has no use.
constexpr Point kBareWall{650, 560};
constexpr Point kMouth{158, 663};

class Kitchen : public GameTest {
 protected:
  Kitchen() { enter(1); }

  /// Plays until the thing has come in, and then waits until it can be touched.
  const Sprite* playUntilOffered(std::string_view picture) {
    playUntilSeen(picture);
    child.lift();
    child.wait(2);
    // Looked up again after the wait, as the sprite that was first seen may have been replaced or
    // removed by then.
    return see(picture);
  }
  /// Takes a tool into its pot in a single move.
  void putInPot(std::string_view tool) {
    child.press(middleOf(playUntilOffered(tool)));
    child.moveTo({530, 390});
  }
  void swipeThrough(std::string_view vegetable) {
    // Waits until the vegetable has come below 800, because a cut has to meet it in the picture.
    ASSERT_TRUE(child.waitUntil([=] { return see(vegetable) && middleOf(see(vegetable)).y < 800; }));
    // The finger comes down beside the vegetable and crosses into it, since a cut is a stroke and
    // not a touch.
    child.press(kBareWall);
    child.moveTo(middleOf(see(vegetable)));
    child.lift();
    child.wait(0.6);
  }
  static bool handPointsAt(const Node* thing) { return fingertip() && boxOf(thing).contains(*fingertip()); }
};

TEST_F(Kitchen, StirringAndWhippingTakeExactly245MovesAndSurviveALiftedFinger) {
  struct Case {
    const char* tool;
    const char* mixture;
    const char* ingredient;
    Point farthest;
    Names motor;
  };
  for (const Case& pot :
       {Case{"spoon_mixer.png", "soup_pan.png", "ingredents_3.png", {624, 408}, {}},
        Case{"Grinder_1.png", "Dalgona_cream.png", "sugar_bowl.png", {585, 412}, {"mixer_new.mp3"}}}) {
    SCOPED_TRACE(pot.tool);
    putInPot(pot.tool);
    child.rub(99);
    child.lift();
    child.wait(1);
    // The motor runs on with the finger lifted, while the spoon has no sound that loops.
    EXPECT_EQ(machine.mixer.loops(), pot.motor);
    child.press(kBareWall);
    // One move for bringing the tool, 99 before the lift and these 144 make 244. Each adds one to
    // the mixture and takes one from the ingredient, so 244 and 255 - 244 = 11 are expected. The
    // press on the bare wall shows that the finger need not be on the tool to stir.
    child.rub(144);
    EXPECT_EQ(spriteWith(pot.tool)->position(), pot.farthest);
    EXPECT_EQ(spriteWith(pot.mixture)->opacity(), 244);
    EXPECT_EQ(spriteWith(pot.ingredient)->opacity(), 11);

    newSounds();
    // Move 245 ends the job, and the mixture jumps from 244 to its full 255.
    child.rub(1);
    EXPECT_EQ(spriteWith(pot.mixture)->opacity(), 255);
    EXPECT_FALSE(see(pot.ingredient));
    EXPECT_THAT(newSounds(), ElementsAre("Change_Sound.mp3"));
    EXPECT_THAT(machine.mixer.loops(), IsEmpty());
  }
}

TEST_F(Kitchen, WhateverIsLetGoEarlyFliesHomeAndIsOfferedAgain) {
  // Where everything in sight stands, so that whatever rode along with the thing is seen back in its place too.
  const auto shown = [] {
    std::vector<std::pair<const Sprite*, Point>> sprites;
    for (const Sprite* one : seeAll()) {
      // The guiding hand and the closed eye come and go by themselves and would make two equal
      // scenes differ.
      if (one->picture() != "Hand.png" && one->picture() != "Close_eye.png") sprites.emplace_back(one, one->position());
    }
    // Sorted by sprite, so that two snapshots line up even if the drawing order changed in
    // between.
    std::ranges::sort(sprites, {}, &decltype(sprites)::value_type::first);
    return sprites;
  };
  // An ingredient goes back to the middle of its dish, a little off where it first lay.
  const auto backInPlace = [](const auto& now, const auto& was) {
    // Lists of different length are unequal as well, so a sprite too many or too few is noticed.
    return std::ranges::equal(now, was, [](const auto& one, const auto& other) {
      return one.first == other.first && distance(one.second, other.second) < 5;
    });
  };
  struct Case {
    const char* thing;
    /// What comes into sight when it is the thing's turn, if the thing is there before.
    const char* cue = thing;
  };
  const Case drags[] = {
      {"water_botte_1"},       {"oil_bottle_1"}, {"dish_with_shadow"},  {"spoon_mixer"},
      {"pan.png", "bowl.png"}, {"spoon_bowl"},   {"soup_spoon_2"},      {"pizza_with_dish", "open_door"},
      {"pizza_slice_4"},       {"jug_1"},        {"Coffee_bag_1"},      {"spoon_Sugar_1", "Sugar_2"},
      {"spoon_Sugar_2"},       {"Grinder_1"},    {"Milk_Bottle_Thumb"}, {"coffee_bowl", "Milk_Animation"},
      {"straw_thumb"}};
  for (const Case& drag : drags) {
    SCOPED_TRACE(drag.thing);
    playUntilOffered(drag.cue);
    // Waits for the hand to go and come again, so that the press falls on the start of a pass,
    // where the hand points at the thing and not at its goal.
    secondsUntil([] { return !fingertip(); });
    secondsUntil([] { return fingertip().has_value(); });
    child.wait(0.25);
    const Sprite* thing = see(drag.thing);
    const Point home = thing->position();
    const auto before = shown();

    child.press(*fingertip());
    child.moveTo({700, 800});
    // Forgets the sounds of picking up, so that the return alone is judged.
    newSounds();
    child.lift();
    EXPECT_NEAR(secondsUntil([] { return fingertip().has_value(); }), 0.5, kTwoFrames);
    EXPECT_THAT(newSounds(), ElementsAre("return_tool.mp3"));
    EXPECT_EQ(thing->position(), home);
    EXPECT_PRED2(backInPlace, shown(), before);
    EXPECT_TRUE(handPointsAt(thing));
    EXPECT_THAT(machine.mixer.loops(), IsEmpty());
  }
}

TEST_F(Kitchen, ABottlePouredBeforeItsHintLeavesTheHandAtTheSwitch) {
  // The bottle is in sight but its hint has not come yet, so the pouring starts ahead of the hand.
  playUntil([] { return see("water_botte_1.png") && middleOf(see("water_botte_1.png")).x > 100; });
  child.press(middleOf(see("water_botte_1.png")));
  child.moveTo(middleOf(see("pan.png")));
  child.lift();
  EXPECT_NEAR(secondsUntil([] { return fingertip().has_value(); }), 3.3, 2 * kTwoFrames);
  // The hint planned for the bottle must have been dropped, or the hand would point at a bottle
  // that is already empty.
  EXPECT_TRUE(handPointsAt(see("off_switch.png")));
}

TEST_F(Kitchen, TheThirdSpoonfulEndsTheSoup) {
  playUntil([&] { return timesHeard("drink_soup.mp3") == 3; });
  const double fed = machine.now;
  child.lift();
  child.wait(1.85);
  newSounds();
  // A tap on the spoon after the third spoonful must neither start a fourth nor delay what
  // follows.
  child.tap(see("spoon_bowl.png"));
  // A stray hint ends the wait as well, and would show up as a wrong time in the next line.
  secondsUntil([] { return see("pizza_thought.png") || fingertip(); });
  EXPECT_NEAR(machine.now - fed, 3, kTwoFrames);
  EXPECT_THAT(newSounds(), ElementsAre("tool_fly_back.mp3", "panel_come.mp3"));
  for (const char* gone : {"bowl.png", "soup_bowl.png", "spoon_bowl.png", "pan.png", "stove.png"}) {
    EXPECT_FALSE(see(gone)) << gone;
  }
}

TEST_F(Kitchen, AThousandUncutTomatoesLeaveNothingBehind) {
  child.tap(playUntilOffered("tomato_use.png"));
  child.wait(10);
  const auto nodes = allOfKind<Node>().size();
  child.wait(2 * 1010);
  // What flew by uncut has to be removed, or the number of nodes would grow over these 2020
  // seconds.
  EXPECT_EQ(allOfKind<Node>().size(), nodes);

  for (int cuts = 0; cuts < 4; ++cuts) swipeThrough("tomato_use.png");
  EXPECT_EQ(seeAll("tomato_slice.png").size(), 4);
  // Four cuts leave a slice each, and the fifth turns them into the finished tomato. With the one
  // for the capsicum that makes the six cutting sounds below.
  swipeThrough("tomato_use.png");
  EXPECT_TRUE(see("tomato.png"));
  swipeThrough("capsicum_use.png");
  EXPECT_EQ(seeAll("capsicum_slice.png").size(), 1);
  EXPECT_FALSE(see("tomato_slice.png"));
  EXPECT_EQ(timesHeard("maker_knife_cut.mp3"), 6);
}

TEST_F(Kitchen, TheOvenCountsDownFromTenAndCannotBeSwitchedOffMeanwhile) {
  playUntilSeen("oven_green_light.png");
  const double switchedOn = machine.now;
  const auto beepsBefore = timesHeard("beep.mp3");
  for (int count = 10; count >= 0; --count) {
    // Each number stands for half a second and is read in the middle of it: 7 is looked for at 3 *
    // 0.5 + 0.25 = 1.75. Counting from the start keeps small errors of the waits from adding up.
    child.wait(switchedOn + (10 - count) * 0.5 + 0.25 - machine.now);
    // A tap at each number tries to switch the oven off during the countdown.
    child.tap(see("on_button.png"));
    EXPECT_THAT(textsInSight(), ElementsAre(std::to_string(count)));
  }
  secondsUntil([&] { return timesHeard("ovenend.mp3") > 0; });
  EXPECT_NEAR(machine.now - switchedOn, 5.5, kTwoFrames);
  EXPECT_EQ(timesHeard("beep.mp3") - beepsBefore, 10);

  child.wait(0.5);
  // Still refused half a second after the end, while the tap 0.15 later is accepted.
  child.tap(see("on_button.png"));
  EXPECT_TRUE(see("oven_green_light.png"));
  child.wait(0.15);
  child.tap(see("on_button.png"));
  EXPECT_FALSE(see("oven_green_light.png"));
  child.wait(2);
  EXPECT_EQ(timesHeard("ovenend.mp3"), 1);
}

TEST_F(Kitchen, ASliceCaughtOnItsWayBackStillReturnsToTheDish) {
  const Sprite* slice = playUntilOffered("pizza_slice_3.png");
  const Point onDish = slice->position();
  child.drag(onDish + Point{30, 0}, kBareWall);
  child.wait(0.1);
  newSounds();
  // Catches the slice in flight and lets go at once. It must then go back to the dish and not to
  // the place where it was caught.
  child.tap(slice);
  EXPECT_THAT(newSounds(), ElementsAre("button_touch.mp3", "return_tool.mp3"));
  child.wait(1);
  EXPECT_EQ(slice->position(), onDish);
}

TEST_F(Kitchen, AToppingGoesRoundItsFivePicturesAndEachBoardOpensOnce) {
  const Sprite* toppingButton = playUntilOffered("button_2.png");
  child.tap(toppingButton);
  child.wait(2.7);
  EXPECT_FALSE(see("Done.png"));
  for (const int number : {1, 2, 3, 4, 5, 1}) {
    child.tap(see("topping_5.png"));
    // Too soon after the first tap to count, otherwise every other picture would be skipped.
    child.tap(see("topping_5.png"));
    EXPECT_TRUE(see(numbered("chocolate_%d.png", number))) << number;
    child.wait(0.5);
  }
  for (const char* fifth : {"topping_5.png", "cream_panel_5.png"}) {
    // The fifth item is the one checked against the button, which must stay free to be tapped.
    EXPECT_FALSE(spriteWith(fifth)->overlaps(see("Done.png"))) << fifth;
  }

  child.tap(see("Done.png"));
  child.wait(2.2);
  child.tap(toppingButton);
  child.wait(2.7);
  // The topping button was used once already, so its board must stay shut.
  EXPECT_FALSE(see("Panal.png"));
}

TEST_F(Kitchen, AChocolateThatIsLetGoComesBackVisibleAndPulsing) {
  const Sprite* thumb = playUntilOffered("Chocolate_thumb_4.png");
  for (const bool firstOne : {true, false}) {
    child.press(middleOf(thumb));
    child.glideTo(kBareWall);
    EXPECT_FALSE(inSight(thumb));
    child.lift();
    child.wait(1);
    EXPECT_TRUE(inSight(thumb));
    // One second after the release the pulse is at this size. A chocolate that came back without
    // pulsing would stand at another scale.
    EXPECT_NEAR(thumb->scale().x, 0.9, 0.01);
    EXPECT_FALSE(see("Chocolate_use_4.png"));
    EXPECT_EQ(fingertip().has_value(), firstOne);

    // Feeds the first one in the row, so the chocolate under test is still there for the second
    // round, when the hand gives no more hints.
    child.drag(middleOf(seeAll("Chocolate_thumb_").front()), kMouth);
    child.wait(1.4);
  }
  // Two have been fed, and neither a carried copy nor an eaten one may be left among the rest.
  EXPECT_EQ(seeAll("Chocolate_").size(), 2);
}

}  // namespace
}  // namespace player
