/*
 * Plays sounds and loads whole and damaged asset files on the test machine, then checks what still
 * sounds, what stays loaded and what was logged. The sound tests let time run with `pass`. The
 * file tests change scenes to see assets released and loaded again, and the last suite pairs each
 * file with each kind of damage.
 */
#include <random>

#include "engine/engine_test.h"
#include "engine/particle_effect.h"
#include "engine/skeleton.h"

namespace support {
namespace {

using Sounds = EngineTest;

// Two seconds outlast the first effect, so its id is stale by the time the second one sounds.
TEST_F(Sounds, StoppingAFinishedEffectStopsNoOther) {
  const EffectId finished = audio().play("great.mp3");
  pass(2);
  audio().play("cheer.mp3");
  audio().stop(finished);
  EXPECT_THAT(mixer.sounding(), ElementsAre("cheer.mp3"));
}

TEST_F(Sounds, StopAllStopsLoopedAndJustBegunEffectsButNotTheMusic) {
  audio().playMusic("background_new_baby.mp3");
  audio().loop("cheer.mp3");
  pass(0.5);
  audio().play("great.mp3");
  audio().stopAllEffects();
  EXPECT_THAT(mixer.sounding(), ElementsAre("background_new_baby.mp3"));
  EXPECT_TRUE(audio().musicPlaying());
}

// One effect is paused by hand before the general pause, so it must stay silent when the rest
// resume. A volume of 1.2 comes out as 1.
TEST_F(Sounds, ResumeAllResumesOnlyWhatPauseAllPausedAndVolumesStopAtOne) {
  audio().setEffectsVolume(1.2);
  audio().pause(audio().loop("great.mp3"));
  audio().loop("cheer.mp3");
  audio().pauseAllEffects();
  EXPECT_THAT(mixer.sounding(), IsEmpty());
  audio().resumeAllEffects();
  EXPECT_THAT(mixer.sounding(), ElementsAre("cheer.mp3"));
  EXPECT_EQ(mixer.playing.back().volume, 1);
}

class AssetFiles : public EngineTest {
 protected:
  void changeScene() {
    stage().replaceScene(std::make_unique<Layer>());
    step();
    scene = stage().scene();
  }
  void useEverything() {
    changeScene();
    scene->add<ParticleEffect>(kScreenCentre, {}, "okicon.plist");
    scene->add<Skeleton>(kScreenCentre, {}, "Mboy")->setAnimation("clap", Play::Loop);
    pass(0.1);
    engine.draw();
  }
};

TEST_F(AssetFiles, ThoseThatTheNextSceneDoesNotUseAreReleased) {
  // Weak pointers, so that the test itself keeps neither picture loaded.
  const std::weak_ptr<Texture> dropped = assets().picture("ball.png");
  const std::weak_ptr<Texture> kept = assets().picture(kSquare);
  scene->add<Sprite>({}, {}, "ball.png");
  auto next = std::make_unique<Layer>();
  next->add<Sprite>({}, {}, kSquare);
  stage().replaceScene(std::move(next));
  step();
  EXPECT_TRUE(dropped.expired());
  EXPECT_FALSE(kept.expired());
}

using Damage = std::optional<std::string> (*)(std::string);

class DamagedFile : public AssetFiles, public testing::WithParamInterface<std::tuple<std::string, Damage>> {};

TEST_P(DamagedFile, GivesOneLogLineThatNamesIt) {
  const auto& [name, damage] = GetParam();
  // The right side of an assignment is evaluated first, so the file is read before `replaced` has
  // an entry for it.
  files.replaced[name] = damage(files.read(name).bytes);
  useEverything();
  // The second round, in a fresh scene, must not log the same file again.
  useEverything();
  EXPECT_THAT(log.errors, ElementsAre(testing::StartsWith(name + ": ")));
}

constexpr Damage kDamages[] = {
    [](std::string) { return std::optional<std::string>(); },
    [](std::string) { return std::optional<std::string>(""); },
    [](std::string bytes) { return std::optional(bytes.substr(0, bytes.size() / 2)); },
    [](std::string bytes) {
      // A default-constructed generator has a fixed seed, so each run scrambles the bytes alike.
      std::ranges::shuffle(bytes, std::mt19937());
      return std::optional(bytes);
    },
};

// Three files with four kinds of damage make twelve cases.
INSTANTIATE_TEST_SUITE_P(MissingEmptyTruncatedScrambled, DamagedFile,
                         testing::Combine(testing::Values("okicon.plist", "Mboy.json", "Mboy.atlas"),
                                          testing::ValuesIn(kDamages)));

}  // namespace
}  // namespace support
