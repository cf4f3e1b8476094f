#pragma once

#include <string>
#include <utility>

#include "engine/engine.h"

namespace game {

/// The one looping sound of a piece of work. Starting it while it plays changes nothing.
class LoopSound {
 public:
  void start(const std::string& name) {
    if (loopSoundId == engine::EffectId::None) loopSoundId = engine::audio().loop(name);
  }
  void stop() { engine::audio().stop(std::exchange(loopSoundId, engine::EffectId::None)); }

 private:
  engine::EffectId loopSoundId = engine::EffectId::None;
};

}  // namespace game
