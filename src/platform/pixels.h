#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>
#include <vector>

struct SDL_Surface;

namespace platform {

/// Four bytes a pixel, top row first.
struct Pixels {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;
};

Pixels pixelsOf(SDL_Surface& surface);
/// Throws `engine::AssetError` if the bytes are not a whole PNG.
Pixels decodePng(std::string_view bytes);
void savePng(const Pixels& pixels, const std::filesystem::path& path);

}  // namespace platform
