#pragma once

#include "platform/pixels.h"

namespace platform {

/// What is left of a picture, and where its top left was.
struct Core {
  int left = 0;
  int top = 0;
  PixelView pixels;
};

/// Drops the outer rows and columns that repeat the next one in, moving the rest up within the same memory. A texture
/// repeats its edge, so it draws the same without them: a clear margin, or all but one pixel of a plain veil.
Core dropMargins(PixelView picture);

}  // namespace platform
