/*
 * Reduces a picture to blocks of 16 by 16 pixels and notes for each whether some alpha is above 0
 * and some below 255. A query merges the blocks it touches, so it may report more than the exact
 * region holds, but not less.
 */
#include "platform/coverage.h"

#include <algorithm>
#include <utility>

namespace platform {
namespace {

constexpr int kBlockSide = 16;

// Rounds up, so a partial block counts: 16 pixels make 1 block, 17 make 2.
int blocksIn(int pixels) {
  return (pixels + kBlockSide - 1) / kBlockSide;
}

/// The first and the last block along one side, with a pixel to spare for the filter.
std::pair<int, int> blocksBetween(double from, double to, int pixels) {
  // Clamping keeps the index inside the picture. In 64 pixels, 0.5 to 0.25 is ordered first and
  // becomes pixels 15 to 33, so blocks 0 to 2.
  const auto blockAt = [=](double pixel) { return std::clamp(int(pixel), 0, pixels - 1) / kBlockSide; };
  return {blockAt(std::min(from, to) * pixels - 1), blockAt(std::max(from, to) * pixels + 1)};
}

}  // namespace

Coverage::Coverage(PixelView pixels)
    : width(pixels.width), height(pixels.height), columns(blocksIn(width)), blocks(columns * blocksIn(height)) {
  for (int y = 0; y < height; ++y) {
    // Alpha is the fourth byte of a pixel. The std::size_t factor comes first so that the product
    // is not computed in int.
    const std::uint8_t* alphas = &pixels.rgba[std::size_t{4} * y * width + 3];
    for (int left = 0; left < width; left += kBlockSide) {
      std::uint8_t any = 0;
      std::uint8_t all = 255;
      for (int x = left; x < std::min(left + kBlockSide, width); ++x) {
        any |= alphas[4 * x];
        all &= alphas[4 * x];
      }
      Content& block = blocks[y / kBlockSide * columns + left / kBlockSide];
      block.ink |= any != 0;
      block.gaps |= all != 255;
    }
  }
}

Coverage::Content Coverage::within(const engine::Crop& region) const {
  const auto [left, right] = blocksBetween(region.left, region.right, width);
  const auto [top, bottom] = blocksBetween(region.top, region.bottom, height);
  Content content;
  for (int row = top; row <= bottom; ++row) {
    for (int column = left; column <= right; ++column) {
      content.ink |= blocks[row * columns + column].ink;
      content.gaps |= blocks[row * columns + column].gaps;
    }
  }
  return content;
}

}  // namespace platform
