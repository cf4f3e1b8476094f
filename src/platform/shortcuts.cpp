#include "platform/shortcuts.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

using engine::Quad;
using engine::Vertex;

/// In pixels: too little to change a colour by more than one step.
constexpr double kSlack = 1. / 256;

}  // namespace

bool untinted(const Quad& quad) {
  return std::ranges::all_of(quad, [](const Vertex& corner) {
    return corner.tint == engine::Tint{255, 255, 255, 255};
  });
}

bool plainRectangle(const Quad& quad) {
  const auto level = [](const Vertex& a, const Vertex& b) { return a.y == b.y && a.v == b.v && a.tint == b.tint; };
  const auto plumb = [](const Vertex& a, const Vertex& b) { return a.x == b.x && a.u == b.u && a.tint == b.tint; };
  return level(quad[0], quad[1]) && plumb(quad[1], quad[2]) && level(quad[2], quad[3]) && plumb(quad[3], quad[0]) &&
         quad[0].x != quad[2].x && quad[0].y != quad[2].y;
}

bool covers(const engine::Box& box, const engine::Box& area) {
  return box.left <= area.left + kSlack && box.bottom <= area.bottom + kSlack && box.right >= area.right - kSlack &&
         box.top >= area.top - kSlack;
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
