/*
 * Uploads a picture as a GL texture, or makes a clear one that can be drawn into. A picture loses
 * its repeating margins and has its colours multiplied by alpha, both within the caller's memory.
 * Callers keep using coordinates of the whole picture, which `inStoredPart` converts.
 */
#include "platform/gl_texture.h"

#include <algorithm>
#include <span>
#include <utility>

#include "platform/margins.h"

namespace platform {
namespace {

/// Tells whether every pixel is opaque.
bool premultiply(std::span<std::uint8_t> rgba) {
  bool opaque = true;
  for (std::size_t pixel = 0; pixel < rgba.size(); pixel += 4) {
    const unsigned alpha = rgba[pixel + 3];
    if (alpha == 255) continue;
    opaque = false;
    const auto colour = rgba.subspan(pixel).first<3>();
    if (alpha == 0) {
      std::ranges::fill(colour, 0);
    } else {
      // Adding 127 rounds to the nearest: 201 at alpha 128 gives 25855 / 255 = 101, where plain
      // division gives 100.
      for (std::uint8_t& channel : colour) channel = (channel * alpha + 127) / 255;
    }
  }
  return opaque;
}

}  // namespace

GlTexture::GlTexture(PixelView picture) : extent{double(picture.width), double(picture.height)}, inked(picture) {
  // This overwrites the caller's memory, so `inked` has to be built from the picture before it.
  const auto [left, top, pixels] = dropMargins(picture);
  corner = {double(left), double(top)};
  isOpaque = premultiply(pixels.rgba);
  store(pixels);
}

GlTexture::GlTexture(engine::Size size) : extent(size) {
  Pixels pixels = clearPixels(size);
  store(viewOf(pixels));
  glGenFramebuffers(1, &framebuffer);
  bindAsTarget();
  // The canvas stays bound, so drawing elsewhere must bind its own target first, as `GlRenderer`
  // does.
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, name, 0);
}

void GlTexture::store(PixelView pixels) {
  stored = {double(pixels.width), double(pixels.height)};
  GLint longestSide = 0;
  glGetIntegerv(GL_MAX_TEXTURE_SIZE, &longestSide);
  // Thrown before a texture exists, since no destructor runs for a constructor that throws.
  if (std::max(pixels.width, pixels.height) > longestSide) throw engine::AssetError("the picture is too large");

  glGenTextures(1, &name);
  bind(GL_LINEAR);
  // Clamping repeats the edge where margins were dropped. ES 2 also needs it for sizes that are
  // not powers of two.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, pixels.width, pixels.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
               pixels.rgba.data());
}

GlTexture::~GlTexture() {
  glDeleteFramebuffers(1, &framebuffer);
  glDeleteTextures(1, &name);
}

void GlTexture::bind(GLint filter) const {
  glBindTexture(GL_TEXTURE_2D, name);
  if (std::exchange(currentFilter, filter) == filter) return;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
}

engine::Vertex GlTexture::inStoredPart(engine::Vertex vertex) const {
  // With width 100, corner 20 and 50 columns stored, u = 0.45 becomes (45 - 20) / 50 = 0.5.
  vertex.u = float((vertex.u * extent.width - corner.x) / stored.width);
  vertex.v = float((vertex.v * extent.height - corner.y) / stored.height);
  return vertex;
}

}  // namespace platform
