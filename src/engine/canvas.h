#pragma once

#include <memory>
#include <span>
#include <string>

#include "engine/node.h"
#include "engine/services.h"

namespace engine {

/// A clear sheet that keeps whatever is stamped on it.
class Canvas : public Node {
 public:
  struct Stamp {
    Point at;  // the centre, from the canvas's bottom left
    double rotation = 0;
  };

  explicit Canvas(Size size);

  /// Draws the picture at each stamp, all in one batch.
  void stamp(const std::string& picture, Colour colour, int opacity, std::span<const Stamp> stamps);

 private:
  void draw(DrawList& list, const Transform& toScreen) const override;

  std::shared_ptr<Texture> sheet;
};

}  // namespace engine
