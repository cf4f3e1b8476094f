/*
 * Keeps recent points as joints and draws a ribbon of quads through them. New joints go to the
 * back and all age alike, so the oldest is in front, where advance drops it once its fade time is
 * up.
 */
#include "engine/trail.h"

#include <algorithm>
#include <cmath>

#include "engine/engine.h"

namespace engine {

Trail::Trail(const std::string& picture, Shape ribbon) : texture(assets().picture(picture)), shape(ribbon) {}

void Trail::extendTo(Point point) {
  if (joints.empty() || distance(joints.back().at, point) >= shape.shortestSegment) joints.push_back({point});
}

void Trail::advance(double seconds) {
  for (Joint& joint : joints) joint.age += seconds;
  while (!joints.empty() && joints.front().age >= shape.fadeSeconds) joints.pop_front();
}

void Trail::draw(DrawList& list, const Transform& toScreen) const {
  if (!texture || opacity() == 0) return;
  // The corner of the ribbon on one side (-1 or 1) of a joint.
  const auto corner = [&](std::size_t index, double side) {
    // Measured from the joint before to the joint after, so that two neighbouring quads meet in
    // the same corners.
    const Point along = joints[std::min(index + 1, joints.size() - 1)].at - joints[index == 0 ? 0 : index - 1].at;
    const double life = 1 - joints[index].age / shape.fadeSeconds;
    // With a quarter of its life left, a joint has half the width. The floor of 1e-6 avoids
    // dividing by zero when the neighbours coincide.
    const double reach = side * shape.width / 2 * std::sqrt(life) / std::max(distance({}, along), 1e-6);
    const Point at = toScreen(joints[index].at + Point{-along.y, along.x} * reach);
    return Vertex{float(at.x), float(at.y), float(side + 1) / 2, .5F, tintOf(colour(), life * opacity() / 255)};
  };
  for (std::size_t index = 1; index < joints.size(); ++index) {
    list.add(texture.get(), {corner(index - 1, -1), corner(index - 1, 1), corner(index, 1), corner(index, -1)});
  }
}

}  // namespace engine
