/*
 * Puts an engine on the real files, graphics, mixer and Java host for the platform tests, and adds
 * helpers for waiting, reading assets and temporary folders. Building a Machine opens its view but
 * launches nothing: a test calls engine.launch or showScene and then moves time on with
 * engine.update.
 */
#pragma once

#include <gmock/gmock.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "engine/engine.h"
#include "game/shell/app_delegate.h"
#include "platform/asset_folder.h"
#include "platform/gl_graphics.h"
#include "platform/java_host.h"
#include "platform/sdl_mixer.h"

namespace platform {

inline std::string gameAsset(const std::string& name) {
  return AssetFolder(installedAssets()).read(name).bytes;
}

/// Whether it comes true before a slow machine's patience runs out.
bool eventually(auto condition) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(40);
  while (!condition()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return true;
}

struct ScratchFolder {
  ScratchFolder() {
    std::string pattern = testing::TempDir() + "tevrolin-XXXXXX";
    // mkdtemp writes the letters it chose over the X's, so it needs the string's own buffer.
    path = mkdtemp(pattern.data());
  }
  ~ScratchFolder() { std::filesystem::remove_all(path); }

  std::filesystem::path path;
};

struct ErrorList : engine::Log {
  void debug(std::string_view, std::string_view) override {}
  void error(std::string_view text) override { lines.emplace_back(text); }

  std::vector<std::string> lines;
};

inline void doWithoutDevices() {
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  setenv("SDL_AUDIODRIVER", "none-such", 1);
}

/// An engine on the real platform layer, with no display and no sound card.
struct Machine {
  explicit Machine(const std::filesystem::path& assets = installedAssets(), engine::Size view = engine::kScreenSize,
                   JNIEnv* java = nullptr)
      : files(assets), graphics(view), host(java) {
    // Has to come before openView, so that the view is opened with these drivers.
    doWithoutDevices();
    graphics.openView("Test", delegate.surfaceFormat());
  }

  template <class Kind = engine::Layer>
  Kind* showScene() {
    // The stage owns the scene, so the returned pointer is good only while that scene stays.
    engine.stage.replaceScene(std::make_unique<Kind>());
    engine.update(0);
    return static_cast<Kind*>(engine.stage.scene());
  }

  AssetFolder files;
  GlGraphics graphics;
  SdlMixer mixer;
  JavaHost host;
  ErrorList log;
  game::AppDelegate delegate;
  // Declared last, so that it is destroyed before the parts it was given.
  engine::Engine engine{{files, graphics, mixer, host, log}, 1};
};

}  // namespace platform
