/*
 * Keeps a voice for each effect under an id, so stopping erases the entry and pausing sets a flag
 * on it. Music has one slot of its own, and its volume carries over from piece to piece.
 */
#include "engine/audio.h"

#include <algorithm>

#include "engine/assets.h"

namespace engine {

EffectId Audio::start(const std::string& name, bool looped) {
  // Finished voices are cleared out here, when the next effect starts.
  std::erase_if(effects, [](const auto& entry) { return entry.second.voice->finished(); });
  const EffectId id{++effectsStarted};
  // A missing sound still uses up an id, which later calls do not find and so ignore.
  if (auto sound = assets.sound(name)) effects[id].voice = mixer.play(std::move(sound), looped, effectsVolume);
  return id;
}

void Audio::hold(EffectId id, bool Effect::*reason, bool held) {
  const auto found = effects.find(id);
  if (found == effects.end()) return;
  Effect& effect = found->second;
  effect.*reason = held;
  // An effect paused for both reasons stays silent until both are lifted.
  effect.voice->setPaused(effect.pausedAlone || effect.pausedWithAll);
}

void Audio::pauseAllEffects() {
  for (const auto& [id, effect] : effects) hold(id, &Effect::pausedWithAll, true);
}

void Audio::resumeAllEffects() {
  for (const auto& [id, effect] : effects) hold(id, &Effect::pausedWithAll, false);
}

void Audio::setEffectsVolume(double volume) {
  effectsVolume = std::clamp(volume, 0., 1.);
  for (const auto& [id, effect] : effects) effect.voice->setVolume(effectsVolume);
}

void Audio::playMusic(const std::string& name) {
  music.reset();
  music = assets.startMusic(name, musicVolume);
  musicPaused = false;
}

void Audio::holdMusic(bool held) {
  musicPaused = held;
  if (music) music->setPaused(held);
}

void Audio::setMusicVolume(double volume) {
  musicVolume = std::clamp(volume, 0., 1.);
  if (music) music->setVolume(musicVolume);
}

}  // namespace engine
