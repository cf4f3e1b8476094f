#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string_view>
#include <vector>

#include "engine/geometry.h"
#include "platform/sdl.h"

namespace platform {

/// Four bytes a pixel, top row first.
struct Pixels {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;
};

/// The same, of pixels that something else owns.
struct PixelView {
  int width = 0;
  int height = 0;
  std::span<std::uint8_t> rgba;
};

Pixels clearPixels(engine::Size size);
Pixels pixelsOf(SDL_Surface& surface);
PixelView viewOf(Pixels& pixels);
/// Of a surface that `decodePng` gave.
PixelView viewOf(SDL_Surface& surface);
/// Throws `engine::AssetError` if the bytes are not a whole PNG.
Surface decodePng(std::string_view bytes);
void savePng(const Pixels& pixels, const std::filesystem::path& path);

}  // namespace platform
