#pragma once

#include <deque>
#include <memory>
#include <string>

#include "engine/node.h"
#include "engine/services.h"

namespace engine {

/// A ribbon in the node's colour through the latest points it was given. It thins and fades towards its tail.
class Trail : public Node {
 public:
  struct Shape {
    double fadeSeconds;
    double shortestSegment;
    double width;
  };

  /// The picture's width lies across the ribbon.
  Trail(const std::string& picture, Shape ribbon);

  void extendTo(Point point);
  void clear() { joints.clear(); }

 private:
  struct Joint {
    Point at;
    double age = 0;
  };

  void advance(double seconds) override;
  void draw(DrawList& list, const Transform& toScreen) const override;

  std::shared_ptr<Texture> texture;
  Shape shape;
  std::deque<Joint> joints;
};

}  // namespace engine
