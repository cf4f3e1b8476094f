#include "platform/pixels.h"

#include <SDL_image.h>

#include "engine/services.h"
#include "platform/sdl.h"

namespace platform {

Pixels pixelsOf(SDL_Surface& surface) {
  Surface converted;
  if (surface.format->format != SDL_PIXELFORMAT_RGBA32) {
    converted.reset(SDL_ConvertSurfaceFormat(&surface, SDL_PIXELFORMAT_RGBA32, 0));
    if (!converted) throw engine::AssetError(SDL_GetError());
  }
  const SDL_Surface& source = converted ? *converted : surface;
  Pixels pixels{source.w, source.h};
  pixels.rgba.reserve(std::size_t{4} * source.w * source.h);
  const auto* row = static_cast<const std::uint8_t*>(source.pixels);
  for (int y = 0; y < source.h; ++y, row += source.pitch)
    pixels.rgba.insert(pixels.rgba.end(), row, row + 4 * source.w);
  return pixels;
}

Pixels decodePng(std::string_view bytes) {
  if (!bytes.starts_with("\x89PNG")) throw engine::AssetError("not a PNG picture");
  if (bytes.rfind("IEND") == std::string_view::npos) throw engine::AssetError("the picture is cut short");
  const Surface surface(IMG_LoadTyped_RW(streamOver(bytes), SDL_TRUE, "PNG"));
  if (!surface) throw engine::AssetError("the picture is damaged");
  return pixelsOf(*surface);
}

void savePng(const Pixels& pixels, const std::filesystem::path& path) {
  const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(pixels.rgba.data()), pixels.width,
                                                           pixels.height, 32, 4 * pixels.width,
                                                           SDL_PIXELFORMAT_RGBA32));
  if (!surface || IMG_SavePNG(surface.get(), path.c_str()) != 0) {
    throw std::runtime_error("cannot write " + path.string() + ": " + SDL_GetError());
  }
}

}  // namespace platform
