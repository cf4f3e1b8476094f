#include "platform/shortcuts.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

using engine::Quad;
using engine::Vertex;

/// In pixels: too little to change a colour by more than one step.
constexpr double kSlack = 1. / 256;

bool upright(const Quad& quad) {
  return quad[0].y == quad[1].y && quad[1].x == quad[2].x && quad[2].y == quad[3].y && quad[3].x == quad[0].x;
}

}  // namespace

bool untinted(const Quad& quad) {
  return std::ranges::all_of(quad, [](const Vertex& corner) {
    return corner.tint == engine::Tint{255, 255, 255, 255};
  });
}

bool covers(const Quad& quad, const engine::Box& area) {
  const auto [left, right] = std::minmax(quad[0].x, quad[2].x);
  const auto [bottom, top] = std::minmax(quad[0].y, quad[2].y);
  return upright(quad) && left <= area.left + kSlack && bottom <= area.bottom + kSlack &&
         right >= area.right - kSlack && top >= area.top - kSlack;
}

bool pixelExact(const Quad& quad, engine::Size picture, engine::Scale pixelsPerUnit) {
  // Where the picture's top left would be, going by one corner. All four must agree on one whole pixel.
  const auto origin = [&](const Vertex& corner) {
    return engine::Point{corner.x * pixelsPerUnit.x - corner.u * picture.width,
                         corner.y * pixelsPerUnit.y + corner.v * picture.height};
  };
  const engine::Point whole{std::round(origin(quad[0]).x), std::round(origin(quad[0]).y)};
  return std::ranges::all_of(quad, [&](const Vertex& corner) { return distance(origin(corner), whole) < kSlack; });
}

}  // namespace platform
