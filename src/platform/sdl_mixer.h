#pragma once

#include <memory>

#include "engine/services.h"

namespace platform {

/// Opens the sound card when it is first needed. Without one, sounds take their time in silence.
/// No sound or voice may outlive it.
class SdlMixer : public engine::Mixer {
 public:
  SdlMixer();
  ~SdlMixer() override;

  std::shared_ptr<engine::Sound> decodeSound(const engine::File& file) override;
  std::unique_ptr<engine::Voice> play(std::shared_ptr<engine::Sound> sound, bool looped, double volume) override;
  std::unique_ptr<engine::Voice> playMusic(engine::File file, double volume) override;

 private:
  class Device;
  class EffectVoice;
  class MusicVoice;

  Device& device();

  std::unique_ptr<Device> opened;
};

}  // namespace platform
