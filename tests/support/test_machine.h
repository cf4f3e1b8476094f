#pragma once

#include <ostream>

#include "engine/engine.h"
#include "support/recorders.h"

namespace engine {

inline std::ostream& operator<<(std::ostream& out, Point point) {
  return out << '(' << point.x << ", " << point.y << ')';
}

}  // namespace engine

namespace support {

/// An engine on recorders and a stepped clock.
class TestMachine {
 public:
  /// With real graphics or a real mixer, which must outlive the machine, the same run can be seen or heard.
  explicit TestMachine(std::uint32_t seed = 1, Graphics* realGraphics = nullptr, Mixer* realMixer = nullptr)
      : engine({files, realGraphics ? *realGraphics : graphics, realMixer ? *realMixer : mixer, host, log}, seed) {}

  void step() {
    mixer.advance(frameSeconds);
    now += frameSeconds;
    engine.update(frameSeconds);
  }
  /// The nearest whole number of frames.
  int framesIn(double seconds) const { return int(std::lround(seconds / frameSeconds)); }
  void pass(double seconds) {
    for (int frames = framesIn(seconds); frames > 0; --frames) step();
  }

  double frameSeconds = 1. / 60;
  double now = 0;
  TestFiles files;
  HeadlessGraphics graphics;
  RecordingMixer mixer;
  RecordingHost host;
  RecordingLog log;
  Engine engine;
};

}  // namespace support
