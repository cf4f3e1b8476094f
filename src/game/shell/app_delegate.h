#pragma once

#include "engine/engine.h"

namespace game {

/// The view's size in device pixels, as it was at launch.
inline engine::Size ResolutionSize;
inline double Device_Resosultion_Height = 0;

class AppDelegate final : public engine::Application {
 public:
  engine::SurfaceFormat surfaceFormat() const override;
  void launchFinished() override;
  void enteredBackground() override;
  void enteredForeground() override;

  /// Squeezes the layer below the host's top banner, once the host reports one, and keeps the music playing.
  static void GetBannerHeight(engine::Layer* layer);
};

}  // namespace game
