/*
 * Plays the spa level tool by tool with a simulated finger and judges each stage by sounds, sprite
 * opacities and particle effects. A test first plays on until the thumb it wants is offered, then
 * picks it and rubs with an exact number of moves; finished stages are counted by how often one
 * sound was heard. Letting go includes a wait, so that the tool is back on the table before the
 * next pick.
 */
#include "engine/particle_effect.h"
#include "game/game_test.h"

namespace player {
namespace {

constexpr Point kSlot{694.8, 219.9};
constexpr Point kFace{220, 735};
constexpr Point kTummy{330, 455};
constexpr Point kWall{600, 900};

bool handShows() {
  return fingertip().has_value();
}

class Spa : public GameTest {
 protected:
  Spa() { enter(2); }

  /// Plays on until that thumb is on the table and can be picked.
  void playUntilOffered(std::string_view thumb) {
    // The thumb alone is not enough: the hinting hand must show too, since a tool in sight cannot
    // always be picked at once.
    playUntil([=] { return see(thumb) && fingertip(); });
    child.lift();
    child.wait(0.4);
  }
  /// Picks a tool and makes that many moves at the place, of which the jump there is the first.
  void work(Point at, int moves, Point thumb = kSlot) {
    child.press(thumb);
    child.moveTo(at);
    child.rub(moves - 1);
  }
  void letGo() {
    child.lift();
    child.wait(0.9);
  }
  int stagesDone() const { return int(timesHeard("coloring_selected.mp3")); }
  static int opacityOf(std::string_view picture) { return spriteWith(picture)->opacity(); }
  static std::vector<const ParticleEffect*> effects(std::string_view file) {
    auto found = allOfKind<ParticleEffect>();
    std::erase_if(found, [=](const ParticleEffect* effect) { return effect->file() != file; });
    return found;
  }
  static bool emitting(std::string_view file) { return std::ranges::any_of(effects(file), &ParticleEffect::emitting); }
};

TEST_F(Spa, EachToolTakesItsNumberOfMovesAndKeepsThemOverALetGo) {
  const struct {
    const char* thumb;
    Point at;
    int moves;
    const char* sound;
  } uses[] = {
      {"Spa_Tool1.png", kFace, 250, "brush_comb_hair1.mp3"},
      {"Spa_Tool2.png", kFace, 245, "towel_use.mp3"},
      {"Spa_Tool3.png", kFace, 250, "ZebScrub.mp3"},
      {"Spa_Tool4.png", kFace, 245, "shower_new.mp3"},
      {"Spa_Tool5.png", kFace, 245, "Qo_TowelSnd.mp3"},
      {"Spa_Tool6.png", kFace, 120, "ZebSteam.mp3"},
      {"Roller_Thumb.png", kScreenCentre, 250, "brush_comb_hair1.mp3"},
      {"hand_2.png", {272, 714}, 123, "ZebScrub.mp3"},  // on two dollops at once
      {"Spa_Tool10.png", kFace, 250, "dryer.mp3"},
      {"Spa_Tool11.png", kTummy, 250, "brush_comb_hair1.mp3"},
      {"Spa_Tool5.png", kTummy, 245, "Qo_TowelSnd.mp3"},
      {"Spa_Tool12.png", kTummy, 250, "Vimmo_spray.mp3"},
  };
  for (const auto& use : uses) {
    SCOPED_TRACE(use.thumb);
    playUntilOffered(use.thumb);
    // Playing on may finish stages that the table leaves out, such as the hair mask, so the count
    // is read only now.
    const int before = stagesDone();
    work(use.at, 100);
    EXPECT_THAT(machine.mixer.loops(), ElementsAre(use.sound));
    // Neither half a second of holding still nor the strokes on the wall may count, or the stage
    // would end too early below.
    child.wait(0.5);
    child.moveTo(kWall);
    child.rub(10);
    letGo();
    EXPECT_THAT(machine.mixer.loops(), IsEmpty());
    EXPECT_TRUE(see(use.thumb));

    // 100 moves are done, so for 250 this makes 149 more and stops at 249; the single rub after it
    // is the 250th and ends the stage.
    work(use.at, use.moves - 101);
    EXPECT_EQ(stagesDone(), before);
    child.rub(1);
    ASSERT_EQ(stagesDone(), before + 1);
    EXPECT_THAT(machine.mixer.loops(), IsEmpty());
  }
  EXPECT_NEAR(secondsUntil([] { return see("next_button_.png"); }), 1.4, kTwoFrames);
  EXPECT_EQ(opacityOf("Spa_Tattoo.png"), 255);
  EXPECT_EQ(opacityOf("Spa_TummyCream.png"), 0);
}

TEST_F(Spa, AToolIsHintedAtBeforeItCanBePicked) {
  const auto secondsUntilPicked = [&](std::string_view inHand) {
    // Presses again and again for about a second of machine time at most; the loop relies on press
    // to move that clock on.
    const double start = machine.now;
    while (!see(inHand) && machine.now < start + 1) child.press(kSlot);
    return machine.now - start;
  };
  playUntilOffered("Spa_Tool1.png");
  newSounds();
  // A tap picks the tool up and drops it at once, so the hint has to come back before the tool can
  // be picked again.
  child.tap(kSlot);
  EXPECT_THAT(newSounds(), ElementsAre("button_touch.mp3", "return_tool.mp3"));
  EXPECT_NEAR(secondsUntil(handShows), 0.6, kTwoFrames);
  EXPECT_NEAR(secondsUntilPicked("Spa_UseT1.png"), 0.2, 2 * kTwoFrames);
  EXPECT_FALSE(fingertip());

  child.moveTo(kFace);
  child.rub(249);
  EXPECT_NEAR(secondsUntil(handShows), 1.6, kTwoFrames);
  EXPECT_FALSE(see("Spa_Tool1.png"));
  EXPECT_NEAR(secondsUntilPicked("Spa_UseT2.png"), 0.2, 2 * kTwoFrames);
}

TEST_F(Spa, TheFirstToolPickedAheadOfItsHintGetsNone) {
  for (int taps = 0; taps < 60 && !see("Spa_UseT1.png"); ++taps) {
    ASSERT_FALSE(fingertip());
    child.press(kSlot);
  }
  ASSERT_TRUE(see("Spa_UseT1.png"));
  EXPECT_FALSE(child.waitUntil(handShows, 1));
}

TEST_F(Spa, TheShowerRunsFromItsPickAndWetsTheFaceUntilTheTowelIsDone) {
  const auto drops = [] {
    return std::ranges::count_if(allOfKind<Sprite>(), [](const Sprite* sprite) {
      return sprite->picture() == "Water_drops.png" && sprite->visible();
    });
  };
  playUntilOffered("Spa_Tool4.png");
  child.press(kSlot);
  EXPECT_THAT(machine.mixer.loops(), ElementsAre("shower_new.mp3"));
  EXPECT_TRUE(emitting("XuShowerPar.plist"));
  // One move to this place leaves one wet spot; playing the stage to its end makes five, and the
  // towel's stage removes them.
  child.moveTo({290, 820});
  letGo();
  EXPECT_FALSE(emitting("XuShowerPar.plist"));
  EXPECT_EQ(drops(), 1);

  playUntilOffered("Spa_Tool5.png");
  EXPECT_FALSE(emitting("XuShowerPar.plist"));
  EXPECT_FALSE(see("Spa_Mask2.png"));
  EXPECT_EQ(drops(), 5);
  playUntilOffered("Spa_Tool6.png");
  EXPECT_EQ(drops(), 0);
}

TEST_F(Spa, ATubeGivesOneDollopAtEachPlaceHoweverFastItIsTapped) {
  for (const auto& [tube, dollops] : {std::pair{"Spa_UseT7.png", 3u}, {"Spa_UseT8.png", 4u}}) {
    playUntil([&, tube = tube] { return see(tube) && fingertip(); });
    for (unsigned given = 1; given <= dollops; ++given) {
      child.wait(1.3);
      // The count must rise by just one for five taps: 1, 2, 3 for the first tube. It starts again
      // at 1 for the second, so the first tube's dollops have to be gone by then.
      for (int taps = 0; taps < 5; ++taps) child.tap(see(tube));
      EXPECT_EQ(seeAll("Spa_HairCream").size(), given) << tube;
    }
  }
}

TEST_F(Spa, AnotherHairMaskStartsAfreshAndIsTheOneThatIsDried) {
  playUntilOffered("Spa_Tool91.png");
  work(kFace, 200, middleOf(see("Spa_Tool91.png")));
  letGo();
  // Each move adds one to the mask's opacity, so 200 moves show as 200. Working with another mask
  // clears this one and counts from nothing.
  EXPECT_EQ(opacityOf("Spa_UMask91.png"), 200);

  work(kFace, 249, middleOf(see("Spa_Tool93.png")));
  EXPECT_EQ(opacityOf("Spa_UMask91.png"), 0);
  EXPECT_EQ(opacityOf("Spa_UMask93.png"), 249);
  child.rub(1);

  playUntilOffered("Spa_Tool11.png");
  EXPECT_FALSE(see("Spa_Tool9"));
  EXPECT_EQ(opacityOf("Spa_UMask93.png"), 5);
  EXPECT_EQ(opacityOf("Spa_UMask913.png"), 255);
  EXPECT_EQ(opacityOf("Spa_UMask911.png"), 0);
}

TEST_F(Spa, TheSprayMayBeDroppedBeforeItsFirstPuffAndItsPuffsDoNotPileUp) {
  playUntilOffered("Spa_Tool12.png");
  child.press(kSlot);
  letGo();
  EXPECT_THAT(effects("Vimmo_spray.plist"), IsEmpty());

  child.press(kSlot);
  child.wait(30.1);
  EXPECT_TRUE(emitting("Vimmo_spray.plist"));
  // Thirty seconds of holding make puff after puff, so finished effects have to be removed for the
  // count to stay below ten.
  EXPECT_LT(effects("Vimmo_spray.plist").size(), 10u);
  letGo();
  EXPECT_FALSE(child.waitUntil([] { return emitting("Vimmo_spray.plist"); }, 1));
}

}  // namespace
}  // namespace player
