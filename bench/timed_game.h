#pragma once

#include <vector>

#include "platform/gl_graphics.h"
#include "platform/sdl_mixer.h"
#include "player/playthrough.h"

namespace bench {

/// In milliseconds.
struct Timings {
  /// Input, actions, timers and the draw list, of every frame.
  std::vector<double> ownWork;
  /// Whole frames, until the last pixel is drawn, at even intervals.
  std::vector<double> drawn;
  /// The longest whole frame that built a scene, and the longest other one that read a file.
  double sceneBuild = 0;
  double loading = 0;
};

/// The game on the real renderer and mixer, with the automatic child at the screen. The child's own time is left out.
class TimedGame {
 public:
  /// Drawing all frames would take too long. Those that build a scene or read a file are always drawn.
  static constexpr int kDrawEvery = 13;

  /// Returns when the first picture is drawn.
  TimedGame();

  /// What has been measured since the last call.
  Timings takeTimings() { return std::exchange(timings, {}); }

  platform::GlGraphics graphics;
  platform::SdlMixer mixer;
  player::Playthrough run{{.realGraphics = &graphics, .realMixer = &mixer}};
  int drawEvery = kDrawEvery;

 private:
  void beginFrame();
  void endFrame();

  Timings timings;
  int frames = 0;
  double frameStart = 0;
  const engine::Layer* sceneBefore = nullptr;
  int filesReadBefore = 0;
};

}  // namespace bench
