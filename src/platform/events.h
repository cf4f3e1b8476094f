#pragma once

#include <SDL_events.h>

#include <set>
#include <span>

#include "engine/engine.h"

namespace platform {

/// Passes the window's events on to the engine.
class EventTranslator {
 public:
  explicit EventTranslator(engine::Engine& receiver) : engine(receiver) {}

  /// Takes all that has arrived since the last frame.
  void translate(std::span<const SDL_Event> events, engine::Size windowSize);

 private:
  void onMouse(const SDL_Event& event, engine::Size windowSize);
  void onFinger(const SDL_TouchFingerEvent& event);
  void onKey(const SDL_KeyboardEvent& event);
  void onWindow(const SDL_WindowEvent& event);
  void setInBackground(bool now);

  engine::Engine& engine;
  std::set<SDL_Scancode> heldKeys;
  bool inBackground = false;
};

}  // namespace platform
