/*
 * Checks level 10, where eight categories of decoration sit on two pages of four buttons, and a
 * button opens a panel of five thumbs that put designs in the room. tapAndWait drives most steps:
 * it taps a picture and lets the movement that follows run for a chosen time. Those times matter,
 * since some tests act on purpose before a movement has ended.
 */
#include "game/game_test.h"

namespace player {
namespace {

class Room : public GameTest {
 protected:
  Room() { enter(10); }

  void tapAndWait(const std::string& picture, double seconds) {
    child.tap(see(picture));
    child.wait(seconds);
  }
};

TEST_F(Room, ATapOnTheVeryMiddleOfAButtonOpensOnlyTheOneThatShows) {
  for (const int category : {1, 5}) {
    newSounds();
    // Buttons 1 and 5 share this spot on different pages, so one panel and one tap sound show that
    // the other page's button did not answer.
    child.tap(Point{194, 84});
    child.wait(2);
    EXPECT_EQ(seeAll("RoomDecoration_Panel").size(), 1);
    EXPECT_TRUE(see(numbered("RoomDecoration_Thumb%d_", category))) << category;
    EXPECT_THAT(newSounds(), ElementsAre("tap button.mp3"));
    tapAndWait("PanelDone.png", 1.3);
    tapAndWait("RoomDecoration_NextBtn.png", 0.5);
  }
}

TEST_F(Room, TurningThePageTwiceInAMomentLeavesOnePageShowing) {
  tapAndWait("RoomDecoration_NextBtn.png", 0.05);
  tapAndWait("RoomDecoration_PrvBtn.png", 1);
  EXPECT_EQ(seeAll("RoomDecoration_Button").size(), 4);
  EXPECT_TRUE(see("RoomDecoration_Button1"));
}

TEST_F(Room, InputIsLostWhileAPanelOpensAndThenComesBack) {
  tapAndWait("RoomDecoration_Button2", 1.4);
  child.releaseKey(kBackKey);
  // At this moment the panel does not yet take input; the same tap about a tenth of a second later
  // does.
  tapAndWait("RoomDecoration_Thumb2_3", 0.08);
  EXPECT_FALSE(game::open_check);
  EXPECT_FALSE(see("RoomDecorationUseItem"));
  child.tap(see("RoomDecoration_Thumb2_3"));
  EXPECT_TRUE(see("RoomDecorationUseItem2_3"));
}

TEST_F(Room, EachThumbGivesItsDesignOnceAndTheFinaleComesOnce) {
  for (int category = 1; category <= 8; ++category) {
    EXPECT_FALSE(see("next_button_.png"));
    if (category == 5) tapAndWait("RoomDecoration_NextBtn.png", 0.5);
    tapAndWait(numbered("RoomDecoration_Button%d", category), 1.6);
    for (int choice = 1; choice <= 5; ++choice) {
      const std::string design = std::to_string(category) + '_' + std::to_string(choice);
      tapAndWait("RoomDecoration_Thumb" + design, 0.3);
      tapAndWait("RoomDecoration_Thumb" + design, 0.3);
      EXPECT_TRUE(see("RoomDecorationUseItem" + design)) << design;
    }
    tapAndWait("PanelDone.png", 1.3);
  }
  EXPECT_TRUE(see("next_button_.png"));
  // Forty is 8 categories times 5 thumbs; the second tap on a thumb must not sound again.
  EXPECT_EQ(timesHeard("tool_particle.mp3"), 40);
  EXPECT_EQ(timesHeard("ending particle.mp3"), 1);
}

}  // namespace
}  // namespace player
