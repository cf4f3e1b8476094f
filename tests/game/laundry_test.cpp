/*
 * Plays level 4 with a simulated finger and checks when the washing steps accept input, where a
 * dragged cloth is taken, and when the pointing hand shows. The fixture enters the level, the
 * playUntil helpers carry the game forward to the step under test, and the test's own taps and
 * flicks then probe that step. Where the landing place must be exact, the target is the cloth's
 * place and the finger goes to that minus kLift.
 */
#include "game/game_test.h"

namespace player {
namespace {

constexpr Point kDoor{234, 606};
constexpr Point kLift{0, 50};

class Laundry : public GameTest {
 protected:
  Laundry() { enter(4); }

  // Being counted means having settled in the drum: both `reach` points below lie more than 60
  // from the door (88 and about 155), so a cloth left where it was dropped would not count.
  static std::ptrdiff_t inDrum(std::string_view picture) {
    return std::ranges::count_if(seeAll(picture),
                                 [](const Sprite* cloth) { return distance(middleOf(cloth), kDoor) < 60; });
  }
};

TEST_F(Laundry, TheStartButtonWorksOnlyFromFourSecondsAfterThePowder) {
  const Point button = middleOf(see("ClothCleanView_MachineButton.png"));
  child.tap(button);
  playUntilSeen("ClothCleanView_PowderAnim");
  child.wait(3.85);
  child.tap(button);
  EXPECT_EQ(timesHeard("washing-machine-3.mp3"), 0);
  // With the earlier 3.85 s this passes the four-second mark; the early tap must not have used up
  // the button.
  child.wait(0.15);
  child.press(button);
  EXPECT_EQ(timesHeard("washing-machine-3.mp3"), 1);
  EXPECT_NEAR(secondsUntil([] { return see("ClothCleanView_CleanWhite"); }), 6.2, kTwoFrames);
}

TEST_F(Laundry, NoHandPointsAtPowderThatWasTappedAsItSlidIn) {
  playUntilSeen("ClothCleanView_Powder.png");
  child.wait(0.05);
  child.tap(see("ClothCleanView_Powder.png"));
  ASSERT_EQ(timesHeard("washing_powder.mp3"), 1);
  EXPECT_NEAR(secondsUntil([] { return fingertip().has_value(); }), 4, kTwoFrames);
}

TEST_F(Laundry, ACleanWhiteClothGoesBackInTheDrumAndBringsTheHandOnceOneIsOut) {
  playUntilSeen("ClothCleanView_CleanWhite");
  child.wait(0.1);
  EXPECT_TRUE(fingertip());
  // In pass 0 the first flick leaves 4 cloths in the drum and no hand; the basket flick then takes
  // one out, so pass 1 expects 3 and the hand.
  for (const int out : {0, 1}) {
    child.flick(kDoor, {650, 800});
    child.wait(0.1);
    EXPECT_EQ(inDrum("ClothCleanView_CleanWhite"), 4 - out);
    EXPECT_EQ(fingertip().has_value(), out > 0);
    child.flick(kDoor, {170, 108});
  }
}

TEST_F(Laundry, AClothGoesInOnTheDoorAndWhereItsLoadsOwnRuleReachesButNotElsewhere) {
  struct Load {
    Point basket;
    const char* dirty;
    Point reach;
  };
  // `reach` is off the door, where only each load's own rule lets a cloth in: for the whites the socks' box taken
  // in their basket's space, for the colours the zone up and to the right of the cloth's box.
  const Load loads[] = {{{170, 108}, "ClothCleanView_DirtyWhite", {322, 606}},
                        {{550, 108}, "ClothCleanView_DirtyColor", {325, 480}}};
  child.flick(loads[1].basket, kDoor - kLift);
  EXPECT_EQ(inDrum(loads[1].dirty), 0) << "the whites come first";

  for (const auto& [basket, dirty, reach] : loads) {
    SCOPED_TRACE(dirty);
    playUntil([&, basket = basket] { return fingertip() && distance(*fingertip(), basket) < 20; });
    const std::pair<Point, int> drops[] = {{{650, 800}, 0}, {reach, 1}, {kDoor, 2}};
    for (const auto& [to, inside] : drops) {
      child.flick(basket, to - kLift);
      EXPECT_EQ(inDrum(dirty), inside) << to;
      EXPECT_EQ(seeAll(dirty).size(), 4);
    }
  }
}

TEST_F(Laundry, AClothHangsAtFiftyFromItsPlaceAndGoesBackFromJustFurther) {
  playUntilSeen("ClothCleanView_OutDorBG.png");
  child.wait(1.5);
  const Point inBasket = middleOf(see("ClothCleanView_CleanWhiteCloth1"));
  const Point finger = Point{650, 634} - kLift;
  for (const Point off : {Point{50.01, 0}, Point{0, -50.01}, Point{-180, -30}}) {
    child.flick(inBasket, finger + off);
    EXPECT_FALSE(see("ClothCleanView_OutDorWhite")) << off;
    EXPECT_EQ(middleOf(see("ClothCleanView_CleanWhiteCloth1")), inBasket);
  }
  // 50 off on both axes is about 71 in a straight line and still hangs, while 50.01 on one axis
  // does not, so the limit applies per axis.
  child.flick(inBasket, finger + Point{50, -50});
  EXPECT_TRUE(see("ClothCleanView_OutDorWhiteCloth1"));
  EXPECT_FALSE(see("ClothCleanView_CleanWhiteCloth1"));
}

}  // namespace
}  // namespace player
