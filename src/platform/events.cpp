/*
 * Turns the SDL events of one frame into calls on the engine. Mouse and touch both become fingers
 * in the game's screen coordinates, keys count when they are released, and window or app changes
 * become one background state. Held keys and that state last from frame to frame. Events that SDL
 * repeats or makes up are filtered out on the way.
 */
#include "platform/events.h"

#include <algorithm>
#include <utility>

namespace platform {
namespace {

constexpr engine::Input::Finger kMouseFinger = -1;

/// From fractions of the window, measured from its top left. A drag that leaves the window stays at its edge.
engine::Point onScreen(double across, double down) {
  // Turns the vertical axis over, since the engine's runs upwards: a quarter of the way down the
  // window becomes three quarters of the screen height.
  return {std::clamp(across, 0., 1.) * engine::kScreenSize.width,
          (1 - std::clamp(down, 0., 1.)) * engine::kScreenSize.height};
}

bool changesFocus(const SDL_Event& event) {
  return event.type == SDL_WINDOWEVENT &&
         (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED || event.window.event == SDL_WINDOWEVENT_FOCUS_LOST);
}

}  // namespace

void EventTranslator::translate(std::span<const SDL_Event> events, engine::Size windowSize) {
  // SDL makes up a release for each held key just before the focus goes, and a press just after it comes.
  const bool keysAreReal = std::ranges::none_of(events, changesFocus);
  // A key held across the change is forgotten, so its real release later reports nothing.
  if (!keysAreReal) heldKeys.clear();

  for (const SDL_Event& event : events) {
    switch (event.type) {
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEMOTION:
      case SDL_MOUSEBUTTONUP: onMouse(event, windowSize); break;
      case SDL_FINGERDOWN:
      case SDL_FINGERMOTION:
      case SDL_FINGERUP: onFinger(event.tfinger); break;
      case SDL_KEYDOWN:
      case SDL_KEYUP:
        if (keysAreReal) onKey(event.key);
        break;
      case SDL_WINDOWEVENT: onWindow(event.window); break;
      case SDL_APP_WILLENTERBACKGROUND: setInBackground(true); break;
      case SDL_APP_DIDENTERFOREGROUND: setInBackground(false); break;
      case SDL_QUIT: engine.end(); break;
      default: break;
    }
  }
}

// The window size must be in the units of SDL's mouse positions, which are not always pixels.
// Motion is passed on even with no button down, while only the left button presses and releases.
void EventTranslator::onMouse(const SDL_Event& event, engine::Size windowSize) {
  const auto at = [&](const auto& mouse) { return onScreen(mouse.x / windowSize.width, mouse.y / windowSize.height); };
  // SDL repeats touches as mouse events, and may repeat the mouse as touches.
  if (event.type == SDL_MOUSEMOTION) {
    if (event.motion.which != SDL_TOUCH_MOUSEID) engine.input.fingerMoved(kMouseFinger, at(event.motion));
  } else if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT) {
    if (event.type == SDL_MOUSEBUTTONDOWN) engine.input.fingerDown(kMouseFinger, at(event.button));
    if (event.type == SDL_MOUSEBUTTONUP) engine.input.fingerUp(kMouseFinger, at(event.button));
  }
}

// SDL gives touch positions as fractions of the window already, so no window size is needed.
void EventTranslator::onFinger(const SDL_TouchFingerEvent& event) {
  if (event.touchId == SDL_MOUSE_TOUCHID) return;
  const engine::Point at = onScreen(event.x, event.y);
  if (event.type == SDL_FINGERDOWN) engine.input.fingerDown(event.fingerId, at);
  if (event.type == SDL_FINGERMOTION) engine.input.fingerMoved(event.fingerId, at);
  if (event.type == SDL_FINGERUP) engine.input.fingerUp(event.fingerId, at);
}

void EventTranslator::onKey(const SDL_KeyboardEvent& event) {
  const SDL_Keysym& key = event.keysym;
  if (event.type == SDL_KEYDOWN) {
    if (!event.repeat) heldKeys.insert(key.scancode);
  } else if (heldKeys.erase(key.scancode)) {
    engine.input.keyReleased(key.sym == SDLK_ESCAPE || key.sym == SDLK_AC_BACK ? engine::kBackKey : key.sym);
  }
}

void EventTranslator::onWindow(const SDL_WindowEvent& event) {
  switch (event.event) {
    // Losing the focus only cancels the touch; the game goes to the background when the window is
    // hidden or minimized.
    case SDL_WINDOWEVENT_FOCUS_LOST: engine.input.cancelTouch(); break;
    case SDL_WINDOWEVENT_HIDDEN:
    case SDL_WINDOWEVENT_MINIMIZED: setInBackground(true); break;
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED: setInBackground(false); break;
    default: break;
  }
}

void EventTranslator::setInBackground(bool now) {
  // Several events can announce one change. If HIDDEN is followed by MINIMIZED, the second finds
  // the flag already true and returns, so the engine is told once.
  if (std::exchange(inBackground, now) == now) return;
  now ? engine.enterBackground() : engine.enterForeground();
}

}  // namespace platform
