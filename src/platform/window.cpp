#include "platform/window.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

using engine::kScreenSize;
using engine::Size;

/// The window manager's frame cannot be measured before the window exists.
constexpr int kTitleBarHeight = 40;

bool drawsOffscreen() {
  return std::string_view(SDL_GetCurrentVideoDriver()) == "offscreen";
}

/// Left to itself SDL falls back on drawing off screen, where the game would run unseen for ever.
Subsystem startVideo() {
#ifndef __ANDROID__
  if (const char* askedFor = SDL_GetHint(SDL_HINT_VIDEODRIVER); !askedFor || !*askedFor) {
    const char* drivers = SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11";
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, drivers, SDL_HINT_OVERRIDE);
  }
#endif
  return Subsystem(SDL_INIT_VIDEO);
}

/// The largest size of the screen's shape that fits the room, up to `kScreenSize`.
Size largestFitting(Size room) {
  const double unit = std::floor(std::min({room.width / 3, room.height / 4, kScreenSize.height / 4}));
  return {3 * unit, 4 * unit};
}

Size openingSize() {
  SDL_Rect room;
  if (drawsOffscreen() || SDL_GetDisplayUsableBounds(0, &room) != 0) return kScreenSize;
  return largestFitting({double(room.w), double(room.h - kTitleBarHeight)});
}

void askFor(const engine::SurfaceFormat& format) {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_RED_SIZE, format.redBits);
  SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, format.greenBits);
  SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, format.blueBits);
  SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, format.alphaBits);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, format.depthBits);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, format.stencilBits);
  SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, format.samples > 0);
  SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, format.samples);
}

Size measure(SDL_Window* window, void (*getSize)(SDL_Window*, int*, int*)) {
  int width = 0;
  int height = 0;
  getSize(window, &width, &height);
  return {double(width), double(height)};
}

}  // namespace

Window::Window(const std::string& title, const engine::SurfaceFormat& format, std::optional<Size> size)
    : video(startVideo()) {
  if (!video.running()) {
    throw std::runtime_error("there is no display to open a window on; start the game from a graphical desktop");
  }
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_ORIENTATIONS, "Portrait");
  // Otherwise a held key may bring up an input method, which keeps its release to itself.
  SDL_StopTextInput();
  askFor(format);

  const auto [width, height] = size.value_or(openingSize());
  window.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, int(width), int(height),
                                SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
  if (window) context.reset(SDL_GL_CreateContext(window.get()));
  if (!context) throw std::runtime_error(std::string("cannot open an OpenGL ES 2 window: ") + SDL_GetError());
  SDL_GL_SetSwapInterval(1);
}

Size Window::size() const {
  return measure(window.get(), SDL_GetWindowSize);
}

Size Window::sizeInPixels() const {
  return measure(window.get(), SDL_GL_GetDrawableSize);
}

}  // namespace platform
