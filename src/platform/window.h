#pragma once

#include <optional>
#include <string>

#include "engine/services.h"
#include "platform/sdl.h"

namespace platform {

/// A resizable window whose GL ES 2 context is current.
class Window {
 public:
  /// Without a size it takes the largest that fits the display. Throws if there is no display.
  Window(const std::string& title, const engine::SurfaceFormat& format, std::optional<engine::Size> size);

  /// In the units of mouse events.
  engine::Size size() const;
  engine::Size sizeInPixels() const;
  void showFrame() { SDL_GL_SwapWindow(window.get()); }

 private:
  Subsystem video;
  Owned<SDL_Window, SDL_DestroyWindow> window;
  Owned<void, SDL_GL_DeleteContext> context;
};

}  // namespace platform
