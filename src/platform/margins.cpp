/*
 * Walks in from each side while a row or column equals the next one in, then packs what is left at
 * the start of the same memory.
 */
#include "platform/margins.h"

#include <cstring>

namespace platform {

Core dropMargins(PixelView picture) {
  const auto at = [&](int x, int y) { return &picture.rgba[std::size_t{4} * (y * picture.width + x)]; };
  const auto same = [](const void* a, const void* b, int pixels) { return std::memcmp(a, b, 4UL * pixels) == 0; };

  int top = 0;
  int bottom = picture.height - 1;
  while (top < bottom && same(at(0, top), at(0, top + 1), picture.width)) ++top;
  while (top < bottom && same(at(0, bottom), at(0, bottom - 1), picture.width)) --bottom;

  // The two start at opposite ends and each row can only push them outwards, so they end up
  // fitting all rows.
  int left = picture.width - 1;
  int right = 0;
  for (int y = top; y <= bottom; ++y) {
    // Pixels are all alike if they are the same as themselves moved along by one.
    const auto alike = [&](int from, int to) { return from == to || same(at(from, y), at(from + 1, y), to - from); };
    while (!alike(0, left)) --left;
    while (!alike(right, picture.width - 1)) ++right;
  }
  // They cross only if every row is plain; one column is then kept.
  if (left > right) left = right;

  const int width = right - left + 1;
  const int height = bottom - top + 1;
  // Rows move towards the start, so going from the top overwrites none still to be moved.
  for (int y = 0; y < height; ++y) std::memmove(&picture.rgba[4UL * y * width], at(left, top + y), 4UL * width);
  return {left, top, {width, height, picture.rgba.first(4UL * width * height)}};
}

}  // namespace platform
