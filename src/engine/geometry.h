#pragma once

#include <cstdint>

namespace engine {

/// Design units, with the origin at the bottom left and y up.
struct Point {
  double x = 0;
  double y = 0;

  friend constexpr Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
  friend constexpr Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
  friend constexpr Point operator-(Point a) { return {-a.x, -a.y}; }
  friend constexpr Point operator*(Point a, double factor) { return {a.x * factor, a.y * factor}; }
  friend constexpr bool operator==(Point, Point) = default;
};

double distance(Point a, Point b);
Point lerp(Point from, Point to, double part);
double radians(double degrees);

struct Size {
  double width = 0;
  double height = 0;

  constexpr Point centre() const { return {width / 2, height / 2}; }
  friend constexpr bool operator==(Size, Size) = default;
};

/// One number scales both axes alike.
struct Scale {
  constexpr Scale(double both = 1) : x(both), y(both) {}
  constexpr Scale(double across, double up) : x(across), y(up) {}
  friend constexpr bool operator==(Scale, Scale) = default;

  double x;
  double y;
};

/// An upright rectangle that includes its edges.
struct Box {
  double left = 0;
  double bottom = 0;
  double right = 0;
  double top = 0;

  static constexpr Box of(Size size) { return {0, 0, size.width, size.height}; }
  constexpr Point centre() const { return {(left + right) / 2, (bottom + top) / 2}; }
  constexpr Size size() const { return {right - left, top - bottom}; }

  /// A box without area contains nothing, so what is scaled to 0 cannot be touched.
  constexpr bool contains(Point p) const {
    return left < right && bottom < top && left <= p.x && p.x <= right && bottom <= p.y && p.y <= top;
  }
  constexpr bool intersects(const Box& other) const {
    return left <= other.right && other.left <= right && bottom <= other.top && other.bottom <= top;
  }
};

struct Colour {
  std::uint8_t red = 255;
  std::uint8_t green = 255;
  std::uint8_t blue = 255;

  friend constexpr bool operator==(Colour, Colour) = default;
};

inline constexpr Colour kWhite{255, 255, 255};
inline constexpr Colour kBlack{0, 0, 0};

/// Carries points from one space into another. In `outer * inner` the inner one applies first.
struct Transform {
  Point xAxis{1, 0};
  Point yAxis{0, 1};
  Point origin;

  static constexpr Transform shift(Point by) { return {.origin = by}; }
  static constexpr Transform scale(Scale by) { return {{by.x, 0}, {0, by.y}}; }
  static Transform turn(double clockwiseDegrees);

  constexpr Point operator()(Point p) const { return xAxis * p.x + yAxis * p.y + origin; }
  /// The upright box around the carried corners.
  Box operator()(const Box& box) const;
  constexpr double areaFactor() const { return xAxis.x * yAxis.y - xAxis.y * yAxis.x; }
  /// Carries a point back. A space without area has no way back, and gives a point that lies in no box.
  Point inverse(Point p) const;

  friend constexpr Transform operator*(const Transform& outer, const Transform& inner) {
    const Transform linear{outer.xAxis, outer.yAxis};
    return {linear(inner.xAxis), linear(inner.yAxis), outer(inner.origin)};
  }
};

/// Everything is laid out on this area, which is stretched over the whole display.
inline constexpr Size kScreenSize{768, 1024};
inline constexpr Point kScreenCentre = kScreenSize.centre();
inline constexpr Box kScreenBox = Box::of(kScreenSize);

}  // namespace engine
