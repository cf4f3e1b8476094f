/*
 * Plays voices and music through the mixer and judges them by the bytes that SDL_mixer has just
 * mixed. The post-mix hook counts each buffer and notes one that is not silent. `audible` waits on
 * that count from the test's thread while the hook runs on the audio thread, so the two fields
 * they share are atomic.
 */
#include <SDL_mixer.h>

#include <atomic>

#include "machine.h"

namespace platform {
namespace {

/// Listens to what the mixer would send to a sound card, though there is none.
class Mixing : public testing::Test {
 protected:
  Mixing() { Mix_SetPostMix(&listen, this); }
  // This body runs before the members are destroyed, so the hook cannot reach a fixture that is
  // half gone.
  ~Mixing() override { Mix_SetPostMix(nullptr, nullptr); }

  /// Whether anything sounds in the next third of a second.
  bool audible() {
    // The first two buffers may still hold older sound, so what they give is thrown away: from 100
    // mixed buffers it waits for 102, then judges the 15 or more that follow.
    for (const int buffers : {2, 15}) {
      heard = false;
      const int until = mixed + buffers;
      EXPECT_TRUE(eventually([&] { return mixed >= until; }));
    }
    return heard;
  }

  static void listen(void* listener, Uint8* bytes, int count) {
    auto& self = *static_cast<Mixing*>(listener);
    if (std::count(bytes, bytes + count, 0) < count) self.heard = true;
    // Counted last, so that whoever sees the new count also sees what this buffer did to `heard`.
    ++self.mixed;
  }

  Machine machine;
  SdlMixer& mixer = machine.mixer;
  std::shared_ptr<engine::Sound> click = machine.engine.assets.sound("button_touch.mp3");
  std::shared_ptr<engine::Sound> cheer = machine.engine.assets.sound("cheer.mp3");
  std::atomic<int> mixed = 0;
  std::atomic<bool> heard = false;
};

TEST_F(Mixing, AFinishedVoiceCannotReachALaterOne) {
  auto stale = mixer.play(click, false, 1);
  ASSERT_TRUE(eventually([&] { return stale->finished(); }));
  auto loop = mixer.play(cheer, true, 1);
  EXPECT_TRUE(stale->finished());
  // These calls go to a voice that has ended. The loop must sound on, even if it has taken over
  // the same channel.
  stale->setPaused(true);
  stale->setVolume(0);
  stale.reset();
  EXPECT_TRUE(audible());

  loop->setPaused(true);
  EXPECT_FALSE(audible());
  EXPECT_FALSE(loop->finished());
  // Dropped before the next call to `play`; a plain assignment would start the new voice while the
  // old one still existed.
  loop.reset();
  loop = mixer.play(cheer, true, 1);
  EXPECT_TRUE(audible()) << "the pause stayed on the channel";
  loop.reset();
  EXPECT_FALSE(audible());
}

TEST_F(Mixing, ManyVoicesPlayAtOnce) {
  // The voices are kept in the vector so that they go on looping. SDL_mixer starts with 8
  // channels, fewer than the 41 needed here.
  std::vector<std::unique_ptr<engine::Voice>> muted;
  while (muted.size() < 40) muted.push_back(mixer.play(click, true, 0));
  EXPECT_FALSE(audible());
  const auto last = mixer.play(cheer, true, 1);
  EXPECT_TRUE(audible());
}

TEST_F(Mixing, OnlyTheLatestMusicPlays) {
  auto first = mixer.playMusic(machine.files.read("background_new_baby.mp3"), 1);
  first->setPaused(true);
  EXPECT_FALSE(audible());
  auto second = mixer.playMusic(machine.files.read("background_new_baby.mp3"), 1);
  EXPECT_TRUE(first->finished());
  // `first` has been replaced, so muting and dropping it must leave `second` sounding.
  first->setVolume(0);
  first.reset();
  EXPECT_TRUE(audible());
  EXPECT_FALSE(second->finished());
  second.reset();
  EXPECT_FALSE(audible());
}

}  // namespace
}  // namespace platform
