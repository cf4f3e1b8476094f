/*
 * Moves pictures between PNG files, SDL surfaces and plain memory, in one layout: red, green, blue
 * and alpha bytes, with no gaps between rows. Surfaces in another format are converted first,
 * because `viewOf` takes the layout for granted.
 */
#include "platform/pixels.h"

#include <SDL_image.h>

#include "engine/services.h"

namespace platform {
namespace {

Surface inRgba(SDL_Surface& surface) {
  Surface converted(SDL_ConvertSurfaceFormat(&surface, SDL_PIXELFORMAT_RGBA32, 0));
  if (!converted) throw engine::AssetError(SDL_GetError());
  return converted;
}

}  // namespace

Pixels clearPixels(engine::Size size) {
  Pixels pixels{int(size.width), int(size.height)};
  // New bytes are zero, so the picture is fully transparent. Multiplying as `size_t` from the
  // start avoids overflowing an `int`.
  pixels.rgba.resize(std::size_t{4} * pixels.width * pixels.height);
  return pixels;
}

Pixels pixelsOf(SDL_Surface& surface) {
  const Surface converted = inRgba(surface);
  const auto [width, height, rgba] = viewOf(*converted);
  // The view borrows from `converted`, which is freed on return, so the pixels are copied.
  return {width, height, {rgba.begin(), rgba.end()}};
}

PixelView viewOf(Pixels& pixels) {
  return {pixels.width, pixels.height, pixels.rgba};
}

PixelView viewOf(SDL_Surface& surface) {
  return {surface.w, surface.h, {static_cast<std::uint8_t*>(surface.pixels), std::size_t{4} * surface.w * surface.h}};
}

Surface decodePng(std::string_view bytes) {
  if (!bytes.starts_with("\x89PNG")) throw engine::AssetError("not a PNG picture");
  // IEND is the chunk that closes a PNG, so a file without it has lost its end.
  if (bytes.rfind("IEND") == std::string_view::npos) throw engine::AssetError("the picture is cut short");
  Surface surface(IMG_LoadTyped_RW(streamOver(bytes), SDL_TRUE, "PNG"));
  if (!surface) throw engine::AssetError("the picture is damaged");
  if (surface->format->format != SDL_PIXELFORMAT_RGBA32) surface = inRgba(*surface);
  return surface;
}

void savePng(const Pixels& pixels, const std::filesystem::path& path) {
  // The surface borrows the pixels without owning them. SDL wants a mutable pointer, though saving
  // only reads.
  const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(pixels.rgba.data()), pixels.width,
                                                           pixels.height, 32, 4 * pixels.width,
                                                           SDL_PIXELFORMAT_RGBA32));
  if (!surface || IMG_SavePNG(surface.get(), path.c_str()) != 0) {
    throw std::runtime_error("cannot write " + path.string() + ": " + SDL_GetError());
  }
}

}  // namespace platform
