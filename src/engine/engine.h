#pragma once

#include <cstdint>
#include <string>

#include "engine/assets.h"
#include "engine/audio.h"
#include "engine/input.h"
#include "engine/services.h"
#include "engine/stage.h"

namespace engine {

/// The game, as the engine knows it.
class Application {
 public:
  virtual ~Application() = default;
  virtual SurfaceFormat surfaceFormat() const = 0;
  /// Opens the view and starts the first scene.
  virtual void launchFinished() = 0;
  virtual void enteredBackground() = 0;
  virtual void enteredForeground() = 0;
};

/// There is one engine at a time, on one thread. Whoever runs it calls `frame` and feeds `input`.
class Engine {
 public:
  /// A stall longer than this passes as this much game time.
  static constexpr double kLongestStep = 0.1;

  /// The seed fixes every random draw of the game.
  Engine(const Services& machine, std::uint32_t seed);
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;
  ~Engine();
  static Engine& current();

  void launch(Application& game);
  void enterBackground();
  void enterForeground();

  /// Input, actions, timers and drawing; nothing while the animation is stopped.
  void frame(double elapsedSeconds);
  /// The two halves of a frame, for runs that do not draw every one.
  void update(double elapsedSeconds);
  const DrawList& draw();

  /// Gives the view's size in device pixels.
  Size openView(const std::string& title);
  double frameInterval() const { return interval; }
  void setFrameInterval(double seconds) { interval = seconds; }
  bool animating() const { return isAnimating; }
  void stopAnimation() { isAnimating = false; }
  void startAnimation() { isAnimating = true; }
  bool ended() const { return hasEnded; }
  void end() { hasEnded = true; }

  const Services services;
  Assets assets;
  Audio audio;
  Input input;
  Stage stage;

 private:
  Application* application = nullptr;
  DrawList drawList;
  double interval = 1. / 60;
  bool isAnimating = true;
  bool hasEnded = false;
};

inline Assets& assets() {
  return Engine::current().assets;
}
inline Audio& audio() {
  return Engine::current().audio;
}
inline Input& input() {
  return Engine::current().input;
}
inline Stage& stage() {
  return Engine::current().stage;
}
inline Host& host() {
  return Engine::current().services.host;
}

}  // namespace engine
