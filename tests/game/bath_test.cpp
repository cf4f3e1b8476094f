/*
 * Plays the bath level and checks what a child sees and hears at the taps, toys, bubbles, washing
 * tools and clothes. A test plays on until the guiding hand shows whose turn it is, then does the
 * touching itself and looks at looping sounds, sprites and the baby's animation. Reading newSounds
 * also empties it, so a test calls it once just before the touches it wants to judge.
 */
#include "engine/particle_effect.h"
#include "engine/skeleton.h"
#include "game/game_test.h"

namespace player {
namespace {

class Bath : public GameTest {
 protected:
  explicit Bath(std::uint32_t seed = 1) : GameTest({.seed = seed}) { enter(6); }

  /// Plays on until the hand offers this thing.
  void playUntilOffered(std::string_view thumb) {
    // The order of the checks matters: the box is taken only of a thing that is in sight, and the
    // fingertip is read only while the hand shows.
    playUntil([=] { return see(thumb) && fingertip() && boxOf(see(thumb)).contains(*fingertip()); });
  }
  /// Takes a tool and jumps to a point, which is one move.
  void bring(std::string_view thumb, Point to) {
    child.press(middleOf(see(thumb)));
    // The single move counts towards a tool's total, which the sums in the rubbing test rely on.
    child.moveTo(to);
  }
  // Needs a skeleton on the stage, because front has nothing to give from an empty list.
  static const Skeleton* baby() { return allOfKind<Skeleton>().front(); }
  static std::vector<const ParticleEffect*> sprays() {
    auto found = allOfKind<ParticleEffect>();
    // Other particle effects are left out, so that an empty list means no spray even when
    // something else sparkles. The powder counts as a spray too, as it uses the same effect file.
    std::erase_if(found, [](const ParticleEffect* effect) { return effect->file() != "Shower.plist"; });
    return found;
  }
  static bool handShows() { return fingertip().has_value(); }
};

TEST_F(Bath, TheTapsRunInTurnAndTheBabyIsColdThenHotThenGlad) {
  const struct {
    const char* tap;
    const char* otherTap;
    double seconds;
    const char* mood;
  } turns[] = {{"cold_tap.png", "hot_tap.png", 4, "cold_expretion2"},
               {"hot_tap.png", "cold_tap.png", 4, "hot_expretion"},
               {"cold_tap.png", "hot_tap.png", 2, "clap"}};
  for (const auto& turn : turns) {
    secondsUntil(handShows);
    // The tap whose turn it is not must start no water.
    child.tap(see(turn.otherTap));
    EXPECT_THAT(machine.mixer.loops(), IsEmpty());
    child.press(middleOf(see(turn.tap)));
    EXPECT_THAT(machine.mixer.loops(), ElementsAre("tap_water_sound.mp3"));
    EXPECT_NEAR(secondsUntil([&] { return machine.mixer.loops().empty(); }), turn.seconds, kTwoFrames);
    EXPECT_EQ(baby()->animation(), turn.mood);
  }
}

TEST_F(Bath, ToysGoInInAnyOrderAndTheHandShowsTheFirstThatIsLeft) {
  playUntilOffered("BTtoy_thumb_1.png");
  // Toy 3 is taken to the place of toy 1, so it has to go back and all four thumbs must still be
  // there.
  bring("BTtoy_thumb_3.png", middleOf(spriteWith("BTtoy_1.png")));
  child.lift();
  EXPECT_NEAR(secondsUntil(handShows), 0.7, kTwoFrames);
  EXPECT_EQ(seeAll("BTtoy_thumb_").size(), 4) << "the duck's place does not take the fish";

  for (const int toy : {4, 1, 3, 2}) {
    // Looked up anew in each round, since the hand should point at the first thumb left, whatever
    // was taken before.
    const Sprite* first = seeAll("BTtoy_thumb_").front();
    EXPECT_TRUE(boxOf(first).contains(fingertip().value()));
    EXPECT_FALSE(see("bubble_soap_liq.png"));
    newSounds();
    const Sprite* afloat = spriteWith(numbered("BTtoy_%d.png", toy));
    bring(numbered("BTtoy_thumb_%d.png", toy), middleOf(afloat));
    secondsUntil(handShows);
    EXPECT_TRUE(inSight(afloat));
    // The comparison gives 1 for toy 1 and 0 for the others, which is how often the duck may be
    // heard.
    EXPECT_EQ(std::ranges::count(newSounds(), "duck.mp3"), toy == 1);
  }
  EXPECT_TRUE(see("bubble_soap_liq.png"));
}

TEST_F(Bath, OneTouchPastTheTenthBubbleEndsTheBubblesOnce) {
  playUntil([&] { return timesHeard("bubble_pop.mp3") == 8; });
  child.wait(60);
  EXPECT_LE(std::ranges::count(allOfKind<Sprite>(), "bubble.png", &Sprite::picture), 4) << "missed ones pile up";

  // Bubbles rise too far apart to meet by themselves.
  secondsUntil([] { return seeAll("bubble.png").size() == 3; });
  // With eight popped and three bubbles on one spot, a single tap could pop up to eleven. The
  // tenth ends the game, so the last bubble goes without a sound. The cast is needed because the
  // lookup gives sprites that are const.
  for (const Sprite* bubble : seeAll("bubble.png")) const_cast<Sprite*>(bubble)->setPosition({200, 700});
  child.tap(Point{200, 700});
  EXPECT_EQ(timesHeard("bubble_pop.mp3"), 10);
  EXPECT_FALSE(see("bubble.png"));

  // A child who taps on may take the shampoo ahead of its hint, which must not then start during the drag.
  child.wait(0.55);
  child.press(middleOf(see("shampoo_thumb.png")));
  EXPECT_TRUE(see("shampoo_use_1.png"));
  // Gives false when two seconds pass without the hand, which is what is wanted during a drag.
  EXPECT_FALSE(child.waitUntil(handShows, 2));
  EXPECT_FALSE(see("bubble.png"));
}

TEST_F(Bath, RubsAndPowderStrokesAreKeptOverALetGo) {
  const struct {
    const char* thumb;
    Point at;
    const char* sound;
    int moves;
    unsigned sprays = 0;
  } rubs[] = {{"mop.png", {147, 353}, "brush.mp3", 245},
              {"hand_2.png", {382, 720}, "rubbing_soap.mp3", 245},
              {"shower_thumb.png", {505, 720}, "shower_new_1.mp3", 245, 1},
              {"soap_thumb.png", {382, 500}, "rubbing_soap.mp3", 250},
              {"shower_thumb.png", {505, 500}, "shower_new_1.mp3", 245, 1},
              {"towel_thumb.png", {382, 350}, "towel.mp3", 245},
              {"powder_thumb.png", {382, 350}, "powder.mp3", 150, 1}};
  for (const auto& rub : rubs) {
    SCOPED_TRACE(rub.thumb);
    playUntilOffered(rub.thumb);
    bring(rub.thumb, {60, 900});
    // Rubbing out here is away from the spot and must not count.
    child.rub(20);
    child.moveTo(rub.at);
    // Together with the move to the spot this makes 100 moves that count, and they must outlast
    // the lift.
    child.rub(99);
    EXPECT_THAT(machine.mixer.loops(), ElementsAre(rub.sound));
    EXPECT_EQ(sprays().size(), rub.sprays);
    newSounds();
    child.lift();
    EXPECT_THAT(machine.mixer.loops(), IsEmpty());
    EXPECT_NEAR(secondsUntil(handShows), 0.7, kTwoFrames);
    // A spray stops emitting at the lift, but its last drops may stay in the air, so its removal
    // is checked later.
    EXPECT_FALSE(std::ranges::any_of(sprays(), &ParticleEffect::emitting));
    child.wait(1.5);
    EXPECT_THAT(sprays(), IsEmpty()) << "spent ones pile up";

    bring(rub.thumb, rub.at);
    // Ends one move short. For 245, the 100 from before, one for bringing the tool back and 143
    // here make 244, and the next rub completes it.
    child.rub(rub.moves - 102);
    EXPECT_THAT(newSounds(), ElementsAre("return_tool.mp3", "button_touch.mp3", rub.sound));
    child.rub(1);
    EXPECT_THAT(newSounds(), ElementsAre("coloring_selected.mp3"));
    EXPECT_THAT(machine.mixer.loops(), IsEmpty());
  }
}

class EitherBaby : public Bath, public testing::WithParamInterface<int> {
 protected:
  // The parameter serves as the seed, and the seed decides whether the baby is a boy or a girl.
  EitherBaby() : Bath(GetParam()) {}
};

TEST_P(EitherBaby, ClapsUntilItsOwnClothesAreOn) {
  const bool boy = GetParam() == game::kBoy;
  const char* clothes = boy ? "bath_boy_cloth.png" : "bath_girl_cloth.png";
  const char* slot = boy ? "t_shirt" : "cloth";
  playUntilOffered(clothes);
  // Long enough to show that the clapping goes on by itself while nobody touches anything.
  child.wait(5);
  EXPECT_EQ(baby()->name(), boy ? "bath_boy" : "bath_girl");
  EXPECT_EQ(baby()->animation(), "clap");
  EXPECT_EQ(baby()->slotAlpha(slot), 0);

  bring(clothes, {382, 350});
  EXPECT_NEAR(secondsUntil([] { return see("next_button_.png") != nullptr; }), 0.6, kTwoFrames);
  EXPECT_EQ(baby()->animation(), "breathing");
  EXPECT_EQ(baby()->slotAlpha(slot), 1);
}

INSTANTIATE_TEST_SUITE_P(Bath, EitherBaby, testing::Values(game::kBoy, game::kGirl));

}  // namespace
}  // namespace player
