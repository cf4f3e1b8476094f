#pragma once

#include <cstdint>
#include <vector>

#include "engine/draw_list.h"
#include "platform/pixels.h"

namespace platform {

/// A coarse map of where a picture is clear and where it is opaque.
class Coverage {
 public:
  /// What a part of the picture may hold: pixels that show, and pixels that let something through.
  struct Content {
    bool ink = false;
    bool gaps = false;
  };

  /// For a picture that may hold anything.
  Coverage() = default;
  explicit Coverage(PixelView pixels);

  /// Of all the pixels that drawing this region could read, filtered or not. It may be mirrored.
  Content within(const engine::Crop& region) const;

 private:
  int width = 1;
  int height = 1;
  int columns = 1;
  std::vector<Content> blocks{{.ink = true, .gaps = true}};
};

}  // namespace platform
