/*
 * Plays the level of caring for the baby: cleaning, diaper, clothes, nails, eye drops, syrup and
 * toys. The helpers first wait for the guiding hand, because a tool is taken when its hint is up,
 * and then take it to its place in one move. The tests check where hints point, how many moves a
 * job takes, and that a tool let go early is offered again with nothing lost.
 */
#include "engine/skeleton.h"
#include "game/game_test.h"

namespace player {
namespace {

constexpr Point kBody{389, 342};
constexpr Point kFace{376, 520};
constexpr Point kFloor{60, 300};

class Care : public GameTest {
 protected:
  explicit Care(std::uint32_t seed = 1) : GameTest({.seed = seed}) { enter(8); }

  /// Plays until the hand shows the step that this picture belongs to.
  void playUntilOffered(std::string_view picture) {
    playUntil([=] { return see(picture) && fingertip(); });
    child.lift();
  }
  void awaitHand() {
    // A failed assertion leaves this helper only, and the test that called it runs on.
    ASSERT_TRUE(child.waitUntil([] { return fingertip().has_value(); }));
  }
  /// Where a hand that is about to start its pass comes to rest.
  Point hintEnd() {
    awaitHand();
    // The hand needs this long to finish its pass. Read earlier, the position would be somewhere
    // on the way.
    child.wait(1.7);
    return spriteWith(kGuidingHand)->position();
  }
  /// Picks a tool up and, in one move, has it there.
  void carry(std::string_view thumb, Point to) {
    awaitHand();
    child.press(middleOf(see(thumb)));
    child.moveTo(to);
  }
  const Skeleton& baby() const { return *allOfKind<Skeleton>().at(0); }
  // There are two crying sounds, and their sum counts a cry whichever of them was played.
  std::ptrdiff_t cries() const { return timesHeard("crying-10.mp3") + timesHeard("crying-18.mp3"); }
};

class CareOfTheGirl : public Care {
 protected:
  // With seed 2 the baby is a girl, as the first check of her skeleton's name confirms.
  CareOfTheGirl() : Care(2) {}
};

MATCHER_P(IsAt, point, "") {
  return distance(arg, point) < 0.5;
}

TEST_F(Care, ASmudgeTakes245MovesOverAnyNumberOfTouches) {
  const Sprite* smudge = spriteWith("baby_dust.png");
  carry("sponge_water.png", kBody);
  // With the move of the carry this makes 100, and each takes one from the opacity: 255 - 100
  // leaves the 155 seen below.
  child.rub(99);
  EXPECT_THAT(machine.mixer.loops(), ElementsAre("towel_use.mp3"));
  child.lift();
  EXPECT_THAT(machine.mixer.loops(), IsEmpty());
  EXPECT_THAT(hintEnd(), IsAt(Point{359, 342}));
  EXPECT_EQ(smudge->opacity(), 155);

  carry("sponge_water.png", kBody);
  // One move short: 100 + 1 + 143 = 244. The next one clears the rest of the smudge at once,
  // though counting down by one would leave 10.
  child.rub(143);
  EXPECT_EQ(timesHeard("coloring_selected.mp3"), 0);
  child.rub(1);
  EXPECT_EQ(smudge->opacity(), 0);
  // Rubbing on after the end must not bring a second chime.
  child.rub(20);
  EXPECT_EQ(timesHeard("coloring_selected.mp3"), 1);
  EXPECT_THAT(machine.mixer.loops(), IsEmpty());
  child.lift();
  EXPECT_THAT(hintEnd(), IsAt(Point{346, 520}));

  carry("sponge_water.png", kFace);
  // The carry and these 244 make 245 again, so the face is counted afresh and not together with
  // the body.
  child.rub(244);
  EXPECT_NEAR(secondsUntil([] { return fingertip().has_value(); }), 1.4, kTwoFrames);
  EXPECT_TRUE(see("diaper_dirt.png"));
  EXPECT_EQ(baby().slotAlpha("diaper"), 0);
}

TEST_F(Care, TheFlapsFoldInTurnAndTheLastEndsTheCryingForGood) {
  constexpr Point kBack{418, 110};
  constexpr Point kLeft{250, 263};
  constexpr Point kRight{590, 263};
  const auto folds = [&] { return timesHeard("diaper_popup_close_side.mp3"); };
  playUntilOffered("diaper_close_back.png");
  // The order is back, left, right. The first two taps are out of turn, the third folds the back,
  // and the fourth is right but too soon.
  for (const Point flap : {kLeft, kRight, kBack, kLeft}) child.tap(flap);
  EXPECT_EQ(folds(), 1) << "out of turn, or too soon after the last";
  awaitHand();
  child.tap(kLeft);
  const auto earlier = cries();
  child.wait(8);
  // Two more cries in eight seconds show that the crying was still going on before the last fold,
  // so the silence after it means something.
  EXPECT_EQ(cries(), earlier + 2);
  EXPECT_EQ(baby().animation(), "cry");

  child.tap(kRight);
  EXPECT_EQ(folds(), 3);
  EXPECT_FALSE(see("diaper_close"));
  EXPECT_EQ(baby().slotAlpha("diaper"), 1);
  EXPECT_EQ(baby().animation(), "lagh");
  const auto atTheLastFold = cries();
  finishLevel();
  EXPECT_EQ(cries(), atTheLastFold);
}

TEST_F(CareOfTheGirl, SheIsDressedAndEachTapOnTheCutterCutsTheNextNail) {
  playUntilOffered("girl_cloth_thumb.png");
  EXPECT_EQ(baby().name(), "MMgirl");
  EXPECT_EQ(baby().slotAlpha("cloth"), 0);
  carry("girl_cloth_thumb.png", kBody);
  // The hand must be aimed once the close-up is open, as the thing it points to is not in its
  // final place before.
  EXPECT_THAT(hintEnd(), IsAt(Point{209, 500})) << "the close-up was still shut when the hint was aimed";
  EXPECT_EQ(baby().slotAlpha("cloth"), 1);

  carry("nail_cutter_thumb.png", {239, 500});
  int nail = 0;
  for (const Point stop : {Point{161, 437}, {230, 397}, {311, 395}, {433, 443}}) {
    awaitHand();
    EXPECT_THAT(see("nail_cutter_2.png")->position(), IsAt(stop));
    child.tap(stop);
    // The second tap falls into the cut that is under way and must not cut another nail.
    child.tap(stop);
    EXPECT_EQ(timesHeard("nail_clipper.mp3"), ++nail);
    EXPECT_TRUE(see(numbered("nail_%d_cut.png", nail)));
  }
  awaitHand();
  // The name is cut short on purpose, so it covers the nails as well as the cutter.
  EXPECT_FALSE(see("nail_"));
  EXPECT_TRUE(see("eye_drops_thumb.png"));
}

TEST_F(Care, ADropperThatIsLetGoIsOfferedAgainForTheSameEye) {
  struct Turn {
    // Where the hand rests for this eye, where it rests once the dropper was let go, and where the
    // dropper stands while it drips.
    Point hint, hintAgain, dropper;
  };
  playUntilOffered("eye_drops_thumb.png");
  for (const Turn& turn : {Turn{{362, 499}, {346, 520}, {296, 581}}, Turn{{474, 499}, {474, 499}, {404, 586}}}) {
    EXPECT_THAT(hintEnd(), IsAt(turn.hint));
    carry("eye_drops_thumb.png", kFloor);
    EXPECT_EQ(baby().slotAlpha("eye_blink"), 0);
    child.lift();
    EXPECT_EQ(baby().slotAlpha("eye_blink"), 1);
    EXPECT_THAT(hintEnd(), IsAt(turn.hintAgain));

    newSounds();
    // Both eyes get the same target, so the game has to know by itself whose turn it is.
    carry("eye_drops_thumb.png", kFace);
    child.lift();
    secondsUntil([] { return see("oil_bottle.png"); });
    EXPECT_THAT(see("eye_drops_2.png")->position(), IsAt(turn.dropper));
    secondsUntil([] { return see("eye_drops_1.png"); });
    EXPECT_THAT(newSounds(), ElementsAre("Vimmo_drop.mp3", "Vimmo_drop.mp3", "coloring_selected.mp3"));
  }
  awaitHand();
  EXPECT_TRUE(see("syrup_thumb.png"));
}

TEST_F(Care, AFullSpoonThatIsLetGoReturnsToItsPlace) {
  playUntilOffered("spoon_syrup.png");
  carry("spoon.png", kFloor);
  child.lift();
  EXPECT_THAT(hintEnd(), IsAt(Point{421, 436}));
  EXPECT_THAT(see("spoon.png")->position(), IsAt(Point{347, 227}));
  EXPECT_TRUE(see("spoon_syrup.png"));
}

TEST(CareToys, OnlyTheWishedToyIsTakenAndTheSecondIsNeverTheFirst) {
  for (std::uint32_t seed = 1; seed <= 16; ++seed) {
    SCOPED_TRACE(seed);
    // A new playthrough for each seed, so that the rule is tried on different wishes and not on
    // one lucky draw.
    Playthrough game({.seed = seed});
    game.enter(8);
    game.playUntil([] { return see("thinking_popup.png"); });
    // Kept as a copy, since the sprite in the bubble is gone by the time of the comparison.
    const std::string wish = see("toy_use_")->picture();
    for (const Sprite* toy : seeAll("toy_thumb_")) game.child.tap(toy);
    game.child.waitUntil([] { return fingertip().has_value(); });
    EXPECT_FALSE(see("toy_use_")) << "given while the bubble showed";
    // Every toy is tapped, but only the wished one may be taken, so the order of the taps does not
    // matter.
    for (const Sprite* toy : seeAll("toy_thumb_")) game.child.tap(toy);
    EXPECT_EQ(see("toy_use_")->picture(), wish);

    game.playUntil([] { return see("milk_bottle_thumb.png"); });
    const auto given = seeAll("toy_use_");
    ASSERT_EQ(given.size(), 2);
    EXPECT_NE(given[0]->picture(), given[1]->picture());
  }
}

}  // namespace
}  // namespace player
