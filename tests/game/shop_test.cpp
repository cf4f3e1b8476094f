/*
 * Plays the earning round and the shop as a child would, by taps, presses and glides, and checks
 * what is then in sight, what is heard and what the money comes to. Two fixtures share the global
 * Total_amount: EarningRound catches flying notes to raise it, and Shop sets it by hand before
 * goods are carried to the bag. Waits stand between the gestures because the effect of a tap
 * depends on how far the scene has got.
 */
#include <cstring>
#include <set>

#include "game/game_test.h"
#include "game/spa_shop/earning_view.h"
#include "game/spa_shop/shopping_view.h"

namespace player {
namespace {

using game::Total_amount;

constexpr const char* kRound = "money_earning_BG.png";
constexpr const char* kShop = "BG-shopping.png";

struct Good {
  int number;
  int priceOnTag;
};

/// What each wish's picture shows.
constexpr Good kWished[] = {{3, 10},  {33, 15}, {36, 20}, {27, 15}, {10, 10}, {42, 40}, {5, 10},  {39, 55}, {35, 30},
                            {30, 20}, {26, 30}, {28, 10}, {13, 20}, {17, 50}, {14, 30}, {25, 25}, {20, 30}, {32, 15}};

// Keeps the order of seeAll, on which the tests rely: the front is taken for the oldest note and
// the back for the newest.
std::vector<const Sprite*> notes() {
  auto seen = seeAll();
  std::erase_if(seen, [](const Sprite* sprite) { return !sprite->picture().ends_with("_rupee.png"); });
  return seen;
}

int valueOf(const Sprite* note) {
  return note->picture() == "1_rupee.png" ? 5 : note->picture() == "2_rupee.png" ? 10 : 20;
}

bool catchable(const Sprite* note) {
  return note->opacity() == 255;
}

bool handShows() {
  return fingertip().has_value();
}

const Sprite* onShelf(int good) {
  return see(numbered("shelf_%d_thumb", good));
}

class EarningRound : public GameTest {
 protected:
  EarningRound() { enter(3); }

  /// Waits, through further rounds if need be, until just two notes lie on one point and are as `wanted`.
  /// Taps there, and tells whether the older was caught.
  bool tapOverlap(const std::function<bool(int olderValue, int newerValue)>& wanted) {
    for (int frames = 0; frames < 20000; ++frames, child.frame()) {
      if (see("use_popup.png")) restart();
      auto flying = notes();
      std::erase_if(flying, std::not_fn(catchable));
      for (const Sprite* note : flying) {
        auto here = flying;
        // The note's own box holds its middle, so it counts itself: a size of 2 means exactly one
        // other note lies under the tap.
        std::erase_if(here, [&](const Sprite* other) { return !boxOf(other).contains(middleOf(note)); });
        if (here.size() != 2 || !wanted(valueOf(here[0]), valueOf(here[1]))) continue;
        const int before = Total_amount;
        child.tap(note);
        const bool older = here[0]->opacity() == 254;
        // A note just caught stands at opacity 254. Exactly one of the two may be caught, and the
        // total must rise by that one's value: with an older 10 and a newer 20, catching the older
        // adds 10.
        EXPECT_NE(older, here[1]->opacity() == 254);
        EXPECT_EQ(Total_amount - before, valueOf(here[older ? 0 : 1]));
        return older;
      }
    }
    throw Failure("no two such notes overlapped");
  }
  void restart() {
    stage().replaceScene(game::earning_view::createScene());
    child.frame();
  }
};

TEST_F(EarningRound, SixtyNotesFlyAndNoneCanBeCaughtOnceItFadesOrTheTimeIsUp) {
  restart();
  EXPECT_NEAR(secondsUntil([&] { return timesHeard("money_fly.mp3") == 1; }), 4.7, kTwoFrames);
  child.wait(0.1);
  const Sprite* first = notes().at(0);
  EXPECT_NEAR(secondsUntil([=] { return !catchable(first); }), 2.4, kTwoFrames);
  child.tap(first);
  child.wait(0.2);
  EXPECT_FALSE(inSight(first));

  const int earned = Total_amount;
  secondsUntil([&] { return timesHeard("pop_up_open.mp3") == 1; });
  child.wait(0.5);
  child.tap(notes().back());
  secondsUntil([] { return see("next_btn.png"); });
  child.tap(see("next_btn.png"));
  child.wait(3);
  EXPECT_EQ(timesHeard("money_fly.mp3"), 60);
  EXPECT_THAT(textsInSight(), ElementsAre(std::to_string(earned), std::to_string(earned)));
  child.tap(see("next_btn.png"));
  EXPECT_TRUE(see(kShop));
  EXPECT_THAT(textsInSight(), ElementsAre(std::to_string(earned)));
}

TEST_F(EarningRound, OfTwoOverlappingNotesTheSmallerIsCaughtOrElseTheNewerAndOnlyAFiveEndsTheHint) {
  EXPECT_TRUE(tapOverlap([](int older, int newer) { return older == 10 && newer == 20; }));
  EXPECT_FALSE(tapOverlap([](int older, int newer) { return older == 20 && newer == 10; }));
  EXPECT_FALSE(tapOverlap([](int older, int newer) { return older == 20 && newer == 20; }));
  // The catches so far were worth 10, 10 and 20, so the hint is still due; the 5 caught next puts
  // an end to it.
  EXPECT_TRUE(child.waitUntil(handShows, 1));
  EXPECT_TRUE(tapOverlap([](int older, int newer) { return older == 5 && newer > 5; }));
  EXPECT_FALSE(child.waitUntil(handShows, 4));
}

class Shop : public GameTest {
 protected:
  Shop() { enter(3); }

  void visitWith(int money) {
    Total_amount = money;
    stage().replaceScene(game::Shopping_view::createScene());
    child.frame();
  }
  /// Plays until the wished good has just been picked up.
  Good pickWished() {
    // A good from the last pick may still be on its way, and playUntilSeen would take it for the
    // new one, so the finger is lifted and the old picture waited out first.
    child.lift();
    child.waitUntil([] { return !see("use_shelf_"); });
    playUntilSeen("use_shelf_");
    // Wish pictures count from 1 and the table from 0: thought_2 gives entry 1, good 33 at 15.
    // stoi stops at the first character that is no digit.
    return kWished[std::stoi(see("thought_")->picture().substr(std::strlen("thought_"))) - 1];
  }
  void bringToBag() {
    child.glideTo(middleOf(see("shopping_bag.png")));
    child.lift();
  }
  bool canPickAnything() {
    child.press(middleOf(see("shelf_")));
    const bool picked = child.feelCarried() != nullptr;
    child.lift();
    return picked;
  }
};

TEST_F(Shop, EveryWishIsBoughtAtThePriceOnItsTagAndFifteenDifferentOnesWin) {
  std::set<int> everBought;
  for (int visit = 0; visit < 20 && everBought.size() < std::size(kWished); ++visit) {
    // The 18 goods cost 435 together and the three cheapest 10 each, so 405 pays for any 15
    // different ones.
    visitWith(405);
    std::set<int> bought;
    for (int purchase = 0; purchase < 15; ++purchase) {
      const int before = Total_amount;
      const Good good = pickWished();
      ASSERT_TRUE(see(numbered("use_shelf_%d.png", good.number)));
      bringToBag();
      EXPECT_THAT(textsInSight(), ElementsAre(std::to_string(before - good.priceOnTag))) << good.number;
      bought.insert(good.number);
    }
    EXPECT_EQ(bought.size(), 15);
    // merge moves the new numbers out of `bought`, so its size has to be checked before.
    everBought.merge(bought);
    child.wait(3);
    EXPECT_TRUE(see("next_button_.png"));
    EXPECT_FALSE(see("thought_"));
    EXPECT_FALSE(canPickAnything());
  }
  EXPECT_EQ(everBought.size(), std::size(kWished));
}

TEST_F(Shop, ThePriceIsEnoughAndOneShortLeadsBackToARoundThatStartsFromNothing) {
  visitWith(0);
  // The wish is known only once the good is in hand, so the money is set after the pick, first to
  // the exact price and later to one less.
  Total_amount = pickWished().priceOnTag;
  bringToBag();
  EXPECT_THAT(textsInSight(), ElementsAre("0"));

  const int tooLittle = Total_amount = pickWished().priceOnTag - 1;
  newSounds();
  bringToBag();
  secondsUntil([] { return see("back_btn.png"); });
  child.wait(0.3);
  child.tap(see("back_btn.png"));
  child.wait(2);
  ASSERT_TRUE(see(kShop));
  EXPECT_FALSE(canPickAnything());
  EXPECT_EQ(Total_amount, tooLittle);

  child.tap(see("back_btn.png"));
  // Two taps but one press sound: the tap made 0.3 seconds after the button came in sight did
  // nothing.
  EXPECT_THAT(newSounds(), ElementsAre("pop_up_open.mp3", "oh_no.mp3", "button_press.mp3"));
  EXPECT_TRUE(see(kRound));
  EXPECT_EQ(Total_amount, 0);
  finishLevel();
}

TEST_F(Shop, OnlyTheWishedGoodIsSoldAlsoAfterALetGoAndOnlyOnce) {
  visitWith(100);
  child.wait(1.5);
  // No wish in the table is for good 1, so this one must go back unsold.
  child.press(middleOf(onShelf(1)));
  bringToBag();
  EXPECT_NEAR(secondsUntil([] { return !see("use_shelf_"); }), 0.5, kTwoFrames);
  const Good good = pickWished();
  child.lift();
  EXPECT_EQ(Total_amount, 100);

  child.wait(0.6);
  // The second attempt finds the good already sold. 100 would pay twice for a good of up to 50, so
  // an unchanged total then shows a refusal and not a lack of money.
  for (int attempt = 0; attempt < 2; ++attempt) {
    child.press(middleOf(onShelf(good.number)));
    bringToBag();
    child.wait(2);
    EXPECT_EQ(Total_amount, 100 - good.priceOnTag);
  }
}

TEST_F(Shop, PagesTurnOneAtATimeAndStopAtBothEnds) {
  visitWith(0);
  const std::pair<const char*, const char*> turns[] = {
      {"previous_btn.png", "shelf.png"},        {"next_btn_shopping.png", "shelf_2.png"},
      {"next_btn_shopping.png", "shelf_3.png"}, {"next_btn_shopping.png", "shelf_3.png"},
      {"previous_btn.png", "shelf_2.png"},      {"previous_btn.png", "shelf.png"}};
  for (const auto& [button, page] : turns) {
    child.tap(see(button));
    child.wait(1);
    // A second tap one second after the first must not turn another page: from shelf.png, two taps
    // on the next button end at shelf_2.png.
    child.tap(see(button));
    child.wait(1.2);
    for (const std::string_view each : {"shelf.png", "shelf_2.png", "shelf_3.png"}) {
      EXPECT_EQ(see(each) != nullptr, each == page) << each << " after " << button;
    }
    for (const Sprite* good : seeAll("shelf_")) {
      EXPECT_FALSE(good->picture().ends_with("_thumb.png") && good->overlaps(see(button))) << good->picture();
    }
  }
}

}  // namespace
}  // namespace player
