/*
 * Measures, turns and carries points and boxes between spaces, and carries points back.
 */
#include "engine/geometry.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace engine {

double distance(Point a, Point b) {
  return std::hypot(a.x - b.x, a.y - b.y);
}

Point lerp(Point from, Point to, double part) {
  return {std::lerp(from.x, to.x, part), std::lerp(from.y, to.y, part)};
}

double radians(double degrees) {
  return degrees * std::numbers::pi / 180;
}

Transform Transform::turn(double clockwiseDegrees) {
  if (clockwiseDegrees == 0) return {};
  const double sine = std::sin(radians(clockwiseDegrees));
  const double cosine = std::cos(radians(clockwiseDegrees));
  // With y up, 90 degrees carries (1, 0) to (0, -1), which is clockwise.
  return {{cosine, -sine}, {sine, cosine}};
}

Box Transform::operator()(const Box& box) const {
  const Point a = (*this)(Point{box.left, box.bottom});
  const Point b = (*this)(Point{box.right, box.bottom});
  const Point c = (*this)(Point{box.right, box.top});
  const Point d = (*this)(Point{box.left, box.top});
  // A turn can make any corner the outermost, so all four are compared.
  return {std::min({a.x, b.x, c.x, d.x}), std::min({a.y, b.y, c.y, d.y}), std::max({a.x, b.x, c.x, d.x}),
          std::max({a.y, b.y, c.y, d.y})};
}

Point Transform::inverse(Point p) const {
  constexpr double kNowhere = std::numeric_limits<double>::lowest();
  const double area = areaFactor();
  // A node scaled to 0 comes here; the far point also avoids dividing by zero.
  if (area == 0) return {kNowhere, kNowhere};
  const Point offset = p - origin;
  // Solves the two axis equations: for a scale of (2, 4), the point (6, 8) has area 8 and goes
  // back to (3, 2).
  return {(offset.x * yAxis.y - offset.y * yAxis.x) / area, (offset.y * xAxis.x - offset.x * xAxis.y) / area};
}

}  // namespace engine
