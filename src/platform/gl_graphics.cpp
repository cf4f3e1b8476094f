/*
 * Provides the engine's graphics with one window and one renderer, both created by openView, which
 * must run before anything is painted, shown or captured. Paintings onto canvases are only queued
 * at first. They are drawn just before the next frame, so a canvas is ready when that frame uses
 * it.
 */
#include "platform/gl_graphics.h"

#include <malloc.h>

#include <algorithm>

#include "platform/gl_renderer.h"
#include "platform/ttf_font.h"
#include "platform/window.h"

namespace platform {
namespace {

/// Pictures are large, and memory that is new to the process costs more than decoding them does. So what one scene
/// frees is kept for the next.
void reuseFreedMemory() {
#ifdef __GLIBC__
  // Blocks under 8 MB now come from the heap instead of their own mappings, and up to 64 MB free
  // at its top is kept. Setting these values also stops glibc from adjusting the thresholds
  // itself.
  mallopt(M_MMAP_THRESHOLD, 8 << 20);
  mallopt(M_TRIM_THRESHOLD, 64 << 20);
#endif
}

void turnUpsideDown(Pixels& pixels) {
  const auto row = [&](int y) { return pixels.rgba.begin() + 4 * y * pixels.width; };
  // Stops at half the height, or the rows would be swapped back. Of 5 rows, 0 and 4 change places,
  // then 1 and 3, and row 2 stays.
  for (int y = 0; y < pixels.height / 2; ++y) std::swap_ranges(row(y), row(y + 1), row(pixels.height - 1 - y));
}

}  // namespace

struct GlGraphics::View {
  View(const std::string& title, const engine::SurfaceFormat& format, std::optional<engine::Size> size)
      : window(title, format, size) {
    reuseFreedMemory();
  }

  Window window;
  // Declared after the window, so it is built later and destroyed earlier.
  GlRenderer renderer;
};

GlGraphics::GlGraphics() = default;
GlGraphics::GlGraphics(engine::Size size) : openingSize(size) {}
GlGraphics::~GlGraphics() = default;

engine::Size GlGraphics::openView(const std::string& title, const engine::SurfaceFormat& format) {
  // A second call keeps the existing window, ignores title and format, and only reports the size.
  if (!view) view = std::make_unique<View>(title, format, openingSize);
  return view->window.sizeInPixels();
}

std::shared_ptr<engine::Texture> GlGraphics::decodePicture(const engine::File& file) {
  return std::make_shared<GlTexture>(viewOf(*decodePng(file.bytes)));
}

std::shared_ptr<engine::Font> GlGraphics::openFont(engine::File file, int pixelSize) {
  return std::make_shared<TtfFont>(std::move(file.bytes), pixelSize);
}

std::shared_ptr<engine::Texture> GlGraphics::makeCanvas(engine::Size size) {
  return std::make_shared<GlTexture>(size);
}

void GlGraphics::paint(std::shared_ptr<engine::Texture> canvas, std::shared_ptr<engine::Texture> brush,
                       engine::DrawList list) {
  // The queue shares ownership of canvas and brush, so both live until the painting is done.
  waiting.push_back({std::move(canvas), std::move(brush), std::move(list)});
}

void GlGraphics::paintWaiting() {
  for (const Painting& painting : waiting) {
    // The cast is unchecked: a canvas must be a GlTexture, such as makeCanvas returns.
    view->renderer.drawInto(static_cast<GlTexture&>(*painting.canvas), painting.list);
  }
  waiting.clear();
}

void GlGraphics::present(const engine::DrawList& list) {
  paintWaiting();
  view->renderer.drawFrame(list, view->window.sizeInPixels());
  view->window.showFrame();
}

// Draws the frame without showing it. OpenGL returns the bottom row first, so the rows are
// reversed to put the top first.
Pixels GlGraphics::capture(const engine::DrawList& list) {
  const engine::Size size = view->window.sizeInPixels();
  paintWaiting();
  view->renderer.drawFrame(list, size);
  Pixels frame = clearPixels(size);
  glReadPixels(0, 0, frame.width, frame.height, GL_RGBA, GL_UNSIGNED_BYTE, frame.rgba.data());
  turnUpsideDown(frame);
  return frame;
}

// In window units, which suit mouse positions; drawing uses sizeInPixels instead.
engine::Size GlGraphics::windowSize() const {
  return view->window.size();
}

}  // namespace platform
