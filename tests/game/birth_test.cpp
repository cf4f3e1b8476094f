/*
 * Plays the birth level from the phone call and the ambulance ride to the hospital tools and the
 * curtain. A test lets the playthrough go on until the hand offers a thing, then takes it and
 * brings it to its target in one move, the hit from which times are measured. Sounds are judged
 * from the hit on, because bring empties their list just before it. Several tests also touch too
 * early, twice or out of turn, which must change nothing.
 */
#include "game/game_test.h"

namespace player {
namespace {

constexpr const char* kWard = "baby_born_view_hospital_bg.png";
constexpr Point kMouth{516, 670};

class Birth : public GameTest {
 protected:
  Birth() { enter(5); }

  /// Plays until the hand offers that thing, with the finger lifted.
  void playUntilOffered(std::string_view picture) {
    // The finger must be up as well, or the playthrough could hand over in the middle of a drag
    // and the test's own press would not be a fresh touch.
    playUntil([&] {
      const Sprite* thing = see(picture);
      return thing && fingertip() && boxOf(thing).contains(*fingertip()) && !child.finger();
    });
  }
  /// Takes the thing and brings it to the point in one move, which is the hit. Gives the tool in the hand.
  const Sprite* bring(std::string_view thumb, Point to) {
    child.press(middleOf(see(thumb)));
    child.moveTo({100, 900});
    // Asked while the tool hangs away from its target, because after the hit it may no longer be
    // in the hand.
    const Sprite* tool = child.feelCarried();
    // Drops the sounds of picking up, so that the next reading starts with those of the hit.
    newSounds();
    child.moveTo(to);
    return tool;
  }
  void takeAndLetGo(std::string_view thumb) {
    child.press(middleOf(see(thumb)));
    child.moveTo({100, 900});
    child.lift();
  }
};

TEST_F(Birth, ThePhoneTakesItsKeysOnlyInOrder) {
  const Point phone = middleOf(see("baby_born_view_bg_small_phone.png"));
  child.wait(3);
  child.tap(phone);
  EXPECT_EQ(timesHeard("popup_open.mp3"), 0) << "the message is still up";

  playUntilOffered("8.png");
  // The places of the keys are read once, since the whole list of presses is laid out before the
  // first tap.
  const Point eight = middleOf(see("8.png"));
  const Point one = middleOf(see("1.png"));
  const Point call = middleOf(see("green_button.png"));
  const struct {
    Point key;
    Names sounds;
    Names display;
  } presses[]{{one, {}, {}},
              {call, {}, {}},
              {eight, {"1.mp3"}, {"8"}},
              {eight, {}, {"8"}},
              {one, {"9.mp3"}, {"8", "1"}},
              {call, {}, {"8", "1"}},
              {one, {"9.mp3"}, {"8", "1", "1"}},
              {one, {}, {"8", "1", "1"}},
              {call, {"phonering.mp3"}, {"8", "1", "1"}}};
  newSounds();
  // The only way through is 8, 1, 1 and then the green button. Any other key leaves sounds and
  // display as they were, such as the green button after 8 and 1, or a third 1.
  for (const auto& [key, sounds, display] : presses) {
    child.tap(key);
    child.tap(key);  // too soon to count, even for the second 1
    // Waits until a tap counts again, so that the next row is refused for its order and not for
    // its haste.
    child.wait(0.3);
    EXPECT_EQ(newSounds(), sounds) << key;
    EXPECT_EQ(textsInSight(), display) << key;
  }
  secondsUntil([] { return stage().changingScene(); }, 0.7);
  EXPECT_THAT(machine.mixer.loops(), ElementsAre("Ambulance_sound.mp3"));
}

TEST_F(Birth, AStageAnswersTouchesAsWhatItWasBuiltAs) {
  playUntilOffered("baby_born_view_bg_small_phone.png");
  // The number changes under a stage that is already built. The stage must go on answering by the
  // one it was built with, so the phone still opens its popup.
  game::RSCENENO = 3;
  child.drag(middleOf(see("baby_born_view_bg_small_phone.png")), kMouth);
  EXPECT_EQ(timesHeard("popup_open.mp3"), 1);

  playUntilOffered("bp_machine_thumb.png");
  game::RSCENENO = 1;
  child.followHand();
  child.wait(1);
  EXPECT_EQ(timesHeard("blood_pressure_pumping.mp3"), 1);
}

class BirthRide : public Birth, public testing::WithParamInterface<int> {};

TEST_P(BirthRide, TakesTheSameTimeAndStopsAtTheHospitalWithTheSirenOff) {
  playUntilSeen("ambulance_bg_animation_1.png");
  // The point after the 1 matters: the parameter is an integer, and 1 / 30 in integers would be 0.
  machine.frameSeconds = 1. / GetParam();
  const Node* road = spriteWith("ambulance_bg_animation_1.png")->parent();
  child.wait(1);
  EXPECT_EQ(road->position().x, 0);
  EXPECT_THAT(machine.mixer.loops(), ElementsAre("Ambulance_sound.mp3"));

  // The tolerance follows the frame rate under test, as kTwoFrames is meant for 60 frames a second
  // and covers barely one frame at 30.
  EXPECT_NEAR(secondsUntil([] { return see(kWard); }), 7.68, 2 * machine.frameSeconds);
  child.wait(0.2);  // the street is still fading out
  // Exact at each rate: the road has to stop on its mark, not wherever the last frame carried it.
  EXPECT_EQ(road->position().x, -1536);
  EXPECT_THAT(machine.mixer.loops(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(FramesASecond, BirthRide, testing::Values(30, 60, 144));

TEST_F(Birth, EachToolKeepsItsTimeAndLeavesNoSoundLooping) {
  const struct {
    const char* thumb;
    Point target;
    const char* sound;
    // Seconds from the hit to the chime, and below from the hit to the next hint. The blood
    // pressure machine chimes at 5.5 and the hand returns at 7.8, which is 2.3 later, as after
    // most tools.
    double praisedAt;
    double nextHintAt;
  } steps[]{{"bp_machine_thumb.png", {345, 345}, "blood_pressure_pumping.mp3", 5.5, 7.8},
            {"stethoscope_thumb.png", {573, 462}, "steotscope_heart_beat.mp3", 4.5, 6.8},
            {"oxygen_mask_thumb.png", {523, 625}, "Breathing.mp3", 3, 5.3},
            {"thermometer_thumb.png", kMouth, "targetDetected.mp3", 3.5, 5.8},
            {"watter_glass_thumb.png", kMouth, "drink.mp3", 4.5, 6.8},
            {"injection_5.png", {84, 477}, "injection_levels.mp3", 2.5, 3.2},
            {"injection_1.png", {343, 424}, "injection_levels.mp3", 2.5, 4.8},
            {"cream_thumb.png", {511, 320}, "cream.mp3", 1.7, 4},
            {"ultra_sound_thumb.png", {511, 320}, "targetDetected.mp3", 2.9, 5}};
  for (const auto& step : steps) {
    SCOPED_TRACE(step.thumb);
    playUntilOffered(step.thumb);
    // Counted before the hit, because earlier steps have chimed already and the wait below looks
    // for one more.
    const auto chimes = timesHeard("coloring_selected.mp3");
    bring(step.thumb, step.target);
    const double hit = machine.now;
    // The finger leaves right after the hit, so the tool has to finish its work without it.
    child.lift();
    secondsUntil([&] { return timesHeard("coloring_selected.mp3") > chimes; });
    EXPECT_NEAR(machine.now - hit, step.praisedAt, kTwoFrames);
    EXPECT_THAT(newSounds(), ElementsAre(step.sound, "coloring_selected.mp3"));
    secondsUntil([] { return fingertip().has_value(); });
    EXPECT_NEAR(machine.now - hit, step.nextHintAt, kTwoFrames);
    EXPECT_THAT(machine.mixer.loops(), IsEmpty());
  }
}

TEST_F(Birth, APillLetGoComesBackAndOnlyTheFourthIsPraised) {
  constexpr const char* kTray = "Pill_and_tablets_tray.png";
  playUntilOffered(kTray);
  const auto chimes = timesHeard("coloring_selected.mp3");
  for (int pill = 1; pill <= 4; ++pill) {
    const std::string picture = numbered("Pill_and_tablets_%d.png", pill);
    const Point place = middleOf(see(picture));
    takeAndLetGo(kTray);
    child.wait(0.6);
    // A second sprite would mean that the pill came back while a copy stayed behind. Stopping here
    // also keeps the next line from using a pill that is gone.
    ASSERT_EQ(seeAll(picture).size(), 1U);
    EXPECT_EQ(middleOf(see(picture)), place);

    EXPECT_EQ(bring(kTray, kMouth)->picture(), picture);
    child.wait(1.1);
    EXPECT_FALSE(see(picture));
    // Integer division gives 0 for the first three pills and 1 for the fourth, the one that earns
    // the chime.
    EXPECT_EQ(timesHeard("coloring_selected.mp3") - chimes, pill / 4);
  }
  playUntilOffered("watter_glass_thumb.png");
  EXPECT_EQ(timesHeard("eating_short.mp3"), 4);
  EXPECT_EQ(bring("watter_glass_thumb.png", kMouth)->scale(), Scale(1));
}

TEST_F(Birth, TheFullSyringeLetGoIsOfferedAgainForHerArm) {
  playUntilOffered("injection_1.png");
  takeAndLetGo("injection_1.png");
  newSounds();
  // Looked up at this moment, so the tap lands on the syringe wherever its flight has taken it.
  child.tap(middleOf(spriteWith("injection_1.png")));
  EXPECT_THAT(newSounds(), IsEmpty()) << "it cannot be taken on its way back";

  child.wait(0.8);
  EXPECT_NEAR(child.watchHand().value().to.x, 343.2 + 20, 1);
  const Sprite* syringe = bring("injection_1.png", {343, 424});
  child.wait(0.6);
  EXPECT_EQ(syringe->picture(), "injection_1.png");
  EXPECT_EQ(syringe->rotation(), 0);
  EXPECT_EQ(syringe->position(), (Point{231.6, 470.5}));
}

TEST_F(Birth, TheCreamEndsItsStrokeOnTheWayBackAndLandsOnItsThumb) {
  playUntilOffered("cream_thumb.png");
  const Point thumb = middleOf(see("cream_thumb.png"));
  const Sprite* tube = bring("cream_thumb.png", {511, 320});
  child.wait(1.9 - machine.frameSeconds);
  // The tube is two fifths of the way from the end of its work to its thumb, and the stroke still
  // holds it 100 to the right of that line. Flight and stroke add up instead of following each
  // other.
  EXPECT_LT(distance(tube->position(), lerp({525.6, 389.4}, thumb, 0.4) + Point{100, 0}), 0.01);

  // Frames of a millisecond make the last position before the tube vanishes nearly its landing
  // point. With long frames it could still be well short of the thumb.
  machine.frameSeconds = 0.001;
  Point last;
  while (inSight(tube)) {
    last = tube->position();
    child.frame();
  }
  EXPECT_LT(distance(last, thumb), 1);
  EXPECT_TRUE(see("cream_tummy.png"));
}

TEST_F(Birth, TheCurtainWaitsForItsTurnAndOpensOnTheBaby) {
  constexpr Point kWristOfTheHand{690, 570};
  playUntilOffered("ultra_sound_thumb.png");
  child.tap(kWristOfTheHand);
  EXPECT_EQ(timesHeard("curtain_effect_sound.mp3"), 0);

  playUntilOffered("certain_use.png");
  const Sprite* curtain = see("certain_use.png");
  const double tapped = machine.now;
  child.tap(kWristOfTheHand);
  // The second tap comes while the curtain is already moving and must not start it again, which
  // the single sound at the end confirms.
  child.tap(kWristOfTheHand);
  EXPECT_THAT(machine.mixer.loops(), ElementsAre("curtain_effect_sound.mp3"));
  const std::pair<double, Child::Condition> timeline[]{
      {2, [&] { return curtain->position().x == 502.8 && machine.mixer.loops().empty() && see("blanket_2.png"); }},
      {2.5, [&] { return timesHeard("Ruq-clock-tick.mp3") == 1; }},
      {6, [&] { return curtain->position().x > 502.8; }},
      {6.5, [] { return see("baby_boy.png") && see("mommy_girl_hand.png") && !see("mommy_left_hand.png"); }},
      {7, [] { return !see("clock.png"); }},
      {8, [&] { return curtain->position().x == 1179.6; }},
      {8.1, [] { return see("next_button_.png") != nullptr; }}};
  // The times all count from the tap, and each wait starts where the one before it ended, so the
  // rows have to stay in rising order. The curtain closes until 2, stays shut until 6 and is open
  // at 8.
  for (const auto& [time, happened] : timeline) {
    secondsUntil(happened, 10);
    EXPECT_NEAR(machine.now - tapped, time, kTwoFrames);
  }
  EXPECT_EQ(timesHeard("curtain_effect_sound.mp3"), 1);
}

TEST_F(Birth, ACurtainTappedBeforeItsHintIsNotPointedAt) {
  playUntilOffered("ultra_sound_thumb.png");
  bring("ultra_sound_thumb.png", {511, 320});
  // The condition does the tapping itself, once per check, so the curtain is hit at the first
  // moment it answers. Up to then the hand must not have shown.
  secondsUntil([&] {
    child.tap(see("certain_use.png"));
    EXPECT_FALSE(fingertip());
    return timesHeard("curtain_effect_sound.mp3") == 1;
  });
  // The wait has to run out: a hint planned before the tap must not turn up afterwards.
  EXPECT_FALSE(child.waitUntil([] { return fingertip().has_value(); }));
  EXPECT_TRUE(see("next_button_.png"));
}

}  // namespace
}  // namespace player
