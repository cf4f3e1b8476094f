/*
 * Checks level 7, where five thumbs become usable one after another: a car ride, musical
 * instruments, a jigsaw, painting and a closing kiss. Tests play forward to an activity, then
 * drive the finger and read sprites, recorded sounds or recorded paint dots. Opacity tells a
 * thumb's state here: 255 while it can be used, 254 while it cannot. The last test draws through
 * OpenGL instead and compares pixel colours.
 */
#include <cstdlib>

#include "game/game_test.h"
#include "platform/gl_graphics.h"

namespace player {
namespace {

constexpr const char* kTap = "tap button.mp3";
constexpr Point kTipFromFinger{-130, -140};

const Sprite* thumb(int number) {
  return spriteWith(numbered("PlayingView_MainThumb%d.png", number));
}

bool fullyOpen(std::string_view picture) {
  return spriteWith(picture)->parent()->scale() == Scale(1);
}

// Takes the play-through as a parameter because the pixel test has no fixture and passes its own,
// while the others pass `*this`.
void playUntilOpen(Playthrough& run, std::string_view picture) {
  run.enter(7);
  run.playUntil([=] { return fullyOpen(picture); });
}

using PlayRoom = GameTest;

TEST_F(PlayRoom, OnlyTheCarStartsAtFirstAndItsRideArmsTheMusic) {
  enter(7);
  newSounds();
  // One tap sound is expected for seven taps: thumbs 2 to 5 are not armed yet, and the second tap
  // on 1 comes when the car is already riding.
  for (const int number : {2, 3, 4, 5, 1, 1, 2}) child.tap(thumb(number));
  EXPECT_THAT(newSounds(), ElementsAre(kTap, "ToyCarSound.mp3"));
  child.wait(2.9);
  const Sprite* car = see("PlaingView_Car");
  EXPECT_NEAR(car->position().x, 390, 10);
  EXPECT_TRUE(car->flipped());
  EXPECT_NEAR(secondsUntil([] { return thumb(2)->opacity() == 255; }), 5, kTwoFrames);
  EXPECT_FALSE(inSight(car));
  EXPECT_THAT(machine.mixer.loops(), IsEmpty());
}

TEST_F(PlayRoom, EachInstrumentPlaysItsNotesInOrderAndOnTime) {
  const struct {
    const char* pattern;
    int notes;
    double gap;
    int cycles;
    double end;
  } tunes[] = {{"tabla_1_%d.mp3", 3, 0.4, 8, 8},      {"keyboard_white_%d.mp3", 8, 0.5, 4, 14},
               {"saxo_btn_%d.mp3", 5, 0.5, 4, 10},    {"Durmpad%d.mp3", 6, 0.5, 4, 12},
               {"harp_string_%d.mp3", 8, 0.5, 4, 14}, {"violin_string_%d.mp3", 4, 0.7, 4, 10}};
  enter(7);
  playUntil([] { return thumb(2)->opacity() == 255; });
  for (const auto& tune : tunes) {
    SCOPED_TRACE(tune.pattern);
    EXPECT_EQ(thumb(3)->opacity(), 254);
    auto& starts = machine.mixer.starts;
    starts.clear();
    child.tap(thumb(2));
    child.tap(thumb(2));
    child.wait(tune.end);
    const int count = tune.notes * tune.cycles;
    // The tap sound comes first and the closing particle sound last, hence the 2 extra; the
    // repeated tap must add nothing. Stopping here on a wrong size keeps the indexing below in
    // range.
    ASSERT_EQ(std::ssize(starts), count + 2);
    for (int index = 0; index < count; ++index) {
      // The last note of a cycle and the first of the next fall together.
      const int gaps = index - index / tune.notes;
      EXPECT_EQ(starts[index + 1].name, numbered(tune.pattern, index % tune.notes + 1));
      // With 8 notes 0.5 s apart, index 7 has 7 - 0 = 7 gaps and index 8 has 8 - 1 = 7, so both
      // are due at 3.5 s.
      EXPECT_NEAR(starts[index + 1].time - starts[0].time, gaps * tune.gap, kTwoFrames);
    }
    EXPECT_EQ(starts.back().name, "tool_particle.mp3");
    EXPECT_NEAR(starts.back().time - starts[0].time, tune.end, kTwoFrames);
    EXPECT_FALSE(see("PlaingView_Instument"));
  }
  EXPECT_EQ(thumb(2)->opacity(), 254);
  EXPECT_EQ(thumb(3)->opacity(), 255);
}

TEST_F(PlayRoom, EachSlotRefillsUntilItsPiecesAreUsedUp) {
  playUntilOpen(*this, "Jigsaw_Frame.png");
  const auto loose = [](int piece) { return spriteWith(numbered("Jigsaw_ThumbPuzzle%d.png", piece)); };
  const auto placed = [](int piece) { return spriteWith(numbered("Jigsaw_UsePuzzle%d.png", piece)); };
  const Point slots[] = {{640, 720}, {628, 606}, {628, 470}, {642, 338}};

  child.press(slots[0]);
  child.moveTo(placed(2)->position());
  // 51 off on one axis is refused, whereas the loop below places pieces from {50, -50}. Passing
  // over another piece's place on the way must not leave the piece there.
  child.moveTo(placed(1)->position() + Point{51, 0});
  child.lift();
  EXPECT_FALSE(see("Jigsaw_UsePuzzle"));
  EXPECT_EQ(loose(1)->position(), slots[0]);

  // Pieces 1, 5 and 9 share slot 0 because (piece - 1) % 4 is 0 for them. Taking 1 and then 5
  // brings up the next one, so 4 stay loose; after 9 the slot stays empty, leaving 3.
  const std::pair<int, std::size_t> pieceAndThoseWaiting[] = {{1, 4}, {5, 4}, {9, 3}, {4, 3}, {2, 3},
                                                              {8, 2}, {3, 2}, {7, 1}, {6, 0}};
  for (const auto& [piece, waiting] : pieceAndThoseWaiting) {
    EXPECT_EQ(thumb(4)->opacity(), 254);
    child.press(slots[(piece - 1) % 4]);
    child.moveTo(placed(piece)->position() + Point{50, -50});
    // The finger is still down, so the move itself must have put the piece in place.
    EXPECT_TRUE(inSight(placed(piece))) << piece;
    child.wait(0.2);
    EXPECT_EQ(seeAll("Jigsaw_ThumbPuzzle").size(), waiting) << piece;
  }
  EXPECT_EQ(thumb(4)->opacity(), 255);
  EXPECT_NEAR(secondsUntil([] { return !see("Jigsaw_Frame"); }), 0.9, kTwoFrames);
}

TEST_F(PlayRoom, AMoveLaysOneDotOnEachUnitInOneBatch) {
  playUntilOpen(*this, "Paint_Frame.png");
  child.press({256, 46});
  EXPECT_FALSE(see("Paint_UsePencile"));
  Point finger{256, 200};
  child.moveTo(finger);
  const auto firstMove = std::exchange(machine.graphics.painted, {});
  EXPECT_NEAR(firstMove.at(0).at(60).x, 126, 0.01) << "the first move draws back towards the panel";
  // The counts follow the whole units moved: {300, 400} has length 500, and 7.9 gives 7. The move
  // by a single unit is expected to lay no dot and send no batch.
  const std::pair<Point, std::size_t> moves[] = {{{300, 400}, 500}, {{1, 0}, 0}, {{0, -2}, 2}, {{-7.9, 0}, 7}};
  for (const auto& [by, dots] : moves) {
    finger = finger + by;
    child.moveTo(finger);
    EXPECT_LT(distance(see("Paint_UsePencile3")->position(), finger - Point{60, 60}), 0.01);
    const auto batches = std::exchange(machine.graphics.painted, {});
    ASSERT_EQ(batches.size(), dots > 0 ? 1 : 0) << by;
    if (dots == 0) continue;
    ASSERT_EQ(batches[0].size(), dots);
    for (std::size_t dot = 0; dot < dots; ++dot) {
      // Dots run backwards from the new tip, one unit apart: dot 100 of the {300, 400} move lies
      // at the new tip minus {60, 80}.
      EXPECT_LT(distance(batches[0][dot], finger + kTipFromFinger - by * (double(dot) / distance(by, {}))), 0.01);
    }
  }
  EXPECT_FALSE(see("Paint_PanelPencile3"));
  child.lift();
  EXPECT_TRUE(see("Paint_PanelPencile3"));
  EXPECT_FALSE(see("Paint_UsePencile"));
}

TEST_F(PlayRoom, TheKissAndTheFinaleComeOnce) {
  playUntilOpen(*this, "Paint_Frame.png");
  child.tap(see("PanelDone.png"));
  EXPECT_NEAR(secondsUntil([] { return !see("Paint_Frame"); }), 0.7, 2 * kTwoFrames);
  newSounds();
  child.tap(thumb(5));
  EXPECT_TRUE(see("next_button_.png"));
  child.wait(0.9);
  EXPECT_THAT(newSounds(), ElementsAre(kTap));
  for (const std::size_t kisses : {2, 4, 6, 6, 4, 2, 0}) {
    EXPECT_EQ(seeAll("PlaingView_Kiss").size(), kisses);
    for (int number = 1; number <= 5; ++number) child.tap(thumb(number));
    // The five taps take ten frames, which come off the wait so that the counts are read one
    // second apart.
    child.wait(1 - 10 * machine.frameSeconds);
  }
  EXPECT_THAT(newSounds(), ElementsAre("KissSound.mp3", "ending particle.mp3"));
}

TEST_F(PlayRoom, ASecondTapOnDoneDoesNotArmTheKissAgain) {
  constexpr Point kDoneBesideNextButton{660, 824};
  playUntilOpen(*this, "Paint_Frame.png");
  for (int round = 0; round < 2; ++round) {
    child.tap(kDoneBesideNextButton);
    child.tap(thumb(5));
  }
  child.wait(2);
  EXPECT_EQ(timesHeard("ending particle.mp3"), 1);
}

TEST(PlayRoomPixels, PaintBuildsUpInsideThePictureAndNowhereElse) {
  // SDL takes its video driver from the environment, so this has to be set before the graphics
  // object is made.
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  platform::GlGraphics graphics;
  Playthrough run({.realGraphics = &graphics});
  playUntilOpen(run, "Paint_Frame.png");
  const auto colourAt = [&](int x, int y) {
    const platform::Pixels frame = graphics.capture(Engine::current().draw());
    // The scene counts y from the bottom and the captured rows run from the top, so the row is
    // flipped. The colours are copied out because `frame` ends with this call.
    const std::uint8_t* pixel = &frame.rgba.at(4UL * ((frame.height - 1 - y) * frame.width + x));
    return std::array<int, 3>{pixel[0], pixel[1], pixel[2]};
  };
  // The stroke runs over the board, the frame, the sky and the butterfly's wings.
  const auto outside = [&] { return std::array{colourAt(104, 600), colourAt(124, 600), colourAt(150, 600)}; };
  const auto wing = [&] { return colourAt(256, 600); };
  const auto stroke = [&](int passes) {
    run.child.press({176, 48});
    run.child.moveTo(Point{60, 600} - kTipFromFinger);
    for (int pass = 0; pass < passes; ++pass) run.child.moveTo(Point{pass % 2 == 0 ? 330. : 60., 600} - kTipFromFinger);
    run.child.lift();
  };
  const auto before = outside();
  EXPECT_THAT(wing(), ElementsAre(255, 255, 255));
  stroke(1);
  EXPECT_NEAR(wing()[0], 140, 40);
  // One pass still lets the white through; eight more must bring the wing close to the full
  // colour.
  stroke(8);
  EXPECT_THAT(wing(), testing::Pointwise(testing::DoubleNear(12), {49, 187, 68}));
  EXPECT_EQ(outside(), before);
}

}  // namespace
}  // namespace player
