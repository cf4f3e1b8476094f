#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "engine/services.h"

namespace engine {

class Assets;

/// Never reused, so stopping an effect that has finished stops nothing.
enum class EffectId : std::uint64_t { None };

/// One looping piece of music and any number of sound effects. Volumes above 1 play as 1.
class Audio {
 public:
  Audio(Assets& source, Mixer& output) : assets(source), mixer(output) {}

  EffectId play(const std::string& name) { return start(name, false); }
  EffectId loop(const std::string& name) { return start(name, true); }
  void stop(EffectId effect) { effects.erase(effect); }
  void pause(EffectId effect) { hold(effect, &Effect::pausedAlone, true); }
  void resume(EffectId effect) { hold(effect, &Effect::pausedAlone, false); }

  void stopAllEffects() { effects.clear(); }
  void pauseAllEffects();
  /// Resumes only what `pauseAllEffects` paused.
  void resumeAllEffects();
  void setEffectsVolume(double volume);

  void playMusic(const std::string& name);
  bool musicPlaying() const { return music && !musicPaused && !music->finished(); }
  void pauseMusic() { holdMusic(true); }
  void resumeMusic() { holdMusic(false); }
  void setMusicVolume(double volume);

 private:
  struct Effect {
    std::unique_ptr<Voice> voice;
    bool pausedAlone = false;
    bool pausedWithAll = false;
  };

  EffectId start(const std::string& name, bool looped);
  void hold(EffectId id, bool Effect::*reason, bool held);
  void holdMusic(bool held);

  Assets& assets;
  Mixer& mixer;
  std::map<EffectId, Effect> effects;
  std::uint64_t effectsStarted = 0;
  double effectsVolume = 1;
  std::unique_ptr<Voice> music;
  bool musicPaused = false;
  double musicVolume = 1;
};

}  // namespace engine
