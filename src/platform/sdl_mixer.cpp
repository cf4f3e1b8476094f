/*
 * Plays effects and music through SDL_mixer, on a device opened at first need. An effect voice
 * holds a channel of its own until it is destroyed. Music has a single stream, so the newest
 * `MusicVoice` takes it over and the older ones no longer act on it. Voices refer to the device,
 * so they must be gone before the mixer is.
 */
#include "platform/sdl_mixer.h"

#include <SDL_mixer.h>

#include <cmath>
#include <optional>
#include <set>

#include "platform/integrity.h"
#include "platform/sdl.h"

namespace platform {
namespace {

constexpr int kSampleRate = 44100;
// About 23 ms of sound at this rate.
constexpr int kBufferSamples = 1024;
constexpr int kForever = -1;

int levelOf(double volume) {
  // A volume of 0.5 gives 64 of 128. It must not be negative, which SDL_mixer takes as a query and
  // not a change.
  return int(std::lround(volume * MIX_MAX_VOLUME));
}

struct DecodedSound : engine::Sound {
  Owned<Mix_Chunk, Mix_FreeChunk> chunk;
};

}  // namespace

class SdlMixer::Device {
 public:
  Device() {
    if (open()) return;
    // With no usable output, the dummy driver lets sounds be decoded and played in silence. The
    // override outranks a driver chosen in the environment.
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    open();
    SDL_ResetHint(SDL_HINT_AUDIODRIVER);
  }
  ~Device() {
    // This runs before `audio` is destroyed, so the mixer closes while the audio subsystem is
    // still up.
    Mix_CloseAudio();
    Mix_Quit();
  }

  int takeChannel() {
    // Takes the lowest free number: with 0, 1 and 3 taken it is 2. Passing -1 below only asks how
    // many channels there are.
    int channel = 0;
    while (!taken.insert(channel).second) ++channel;
    if (channel >= Mix_AllocateChannels(-1)) Mix_AllocateChannels(channel + 1);
    return channel;
  }
  void returnChannel(int channel) { taken.erase(channel); }

  // Only compared, never followed, since that voice may already be gone.
  const MusicVoice* latestMusic = nullptr;

 private:
  bool open() {
    // `emplace` shuts the former subsystem down before starting another, so a second try picks up
    // the changed driver hint.
    audio.emplace(SDL_INIT_AUDIO);
    return audio->running() && Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, 2, kBufferSamples, nullptr, 0) == 0;
  }

  std::optional<Subsystem> audio;
  std::set<int> taken;
};

/// It keeps its channel even after it has finished, so it can never reach another voice's sound.
class SdlMixer::EffectVoice : public engine::Voice {
 public:
  EffectVoice(Device& output, std::shared_ptr<engine::Sound> played, bool looped, double volume)
      : device(output), sound(std::move(played)), channel(device.takeChannel()) {
    Mix_Volume(channel, levelOf(volume));
    Mix_PlayChannel(channel, static_cast<DecodedSound&>(*sound).chunk.get(), looped ? kForever : 0);
  }
  ~EffectVoice() override {
    // The channel must be silent before another voice can take it and before `sound` is let go.
    Mix_HaltChannel(channel);
    device.returnChannel(channel);
  }

  void setPaused(bool paused) override { paused ? Mix_Pause(channel) : Mix_Resume(channel); }
  void setVolume(double volume) override { Mix_Volume(channel, levelOf(volume)); }
  bool finished() const override { return !Mix_Playing(channel); }

 private:
  Device& device;
  std::shared_ptr<engine::Sound> sound;
  int channel;
};

class SdlMixer::MusicVoice : public engine::Voice {
 public:
  MusicVoice(Device& output, std::string mp3, double volume)
      : device(output), bytes(std::move(mp3)), music(Mix_LoadMUSType_RW(streamOver(bytes), MUS_MP3, SDL_TRUE)) {
    if (!music) throw engine::AssetError(Mix_GetError());
    // Set only after loading has worked, so a broken file leaves the current music under its own
    // voice's control.
    device.latestMusic = this;
    Mix_VolumeMusic(levelOf(volume));
    Mix_PlayMusic(music.get(), kForever);
  }

  void setPaused(bool paused) override {
    if (!replaced()) paused ? Mix_PauseMusic() : Mix_ResumeMusic();
  }
  void setVolume(double volume) override {
    if (!replaced()) Mix_VolumeMusic(levelOf(volume));
  }
  bool finished() const override { return replaced() || !Mix_PlayingMusic(); }

 private:
  bool replaced() const { return device.latestMusic != this; }

  Device& device;
  // The stream reads from these bytes while playing, so they are declared before `music` and
  // outlive it.
  std::string bytes;
  Owned<Mix_Music, Mix_FreeMusic> music;
};

// Defaulted here because destroying the device needs its full definition.
SdlMixer::SdlMixer() = default;
SdlMixer::~SdlMixer() = default;

SdlMixer::Device& SdlMixer::device() {
  if (!opened) opened = std::make_unique<Device>();
  return *opened;
}

std::shared_ptr<engine::Sound> SdlMixer::decodeSound(const engine::File& file) {
  checkMp3(file.bytes);
  device();  // A sound is decoded into the device's format.
  auto sound = std::make_shared<DecodedSound>();
  sound->chunk.reset(Mix_LoadWAV_RW(streamOver(file.bytes), SDL_TRUE));
  if (!sound->chunk) throw engine::AssetError(Mix_GetError());
  return sound;
}

std::unique_ptr<engine::Voice> SdlMixer::play(std::shared_ptr<engine::Sound> sound, bool looped, double volume) {
  return std::make_unique<EffectVoice>(device(), std::move(sound), looped, volume);
}

std::unique_ptr<engine::Voice> SdlMixer::playMusic(engine::File file, double volume) {
  // Must come before the bytes are moved into the voice.
  checkMp3(file.bytes);
  return std::make_unique<MusicVoice>(device(), std::move(file.bytes), volume);
}

}  // namespace platform
