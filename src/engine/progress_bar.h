/*
 * Keeps how much of a sprite's picture is uncovered, starting from nothing.
 */
#pragma once

#include <algorithm>

#include "engine/sprite.h"

namespace engine {

/// A picture that is uncovered from one edge.
class ProgressBar : public Sprite {
 public:
  enum class From { Left, Bottom };

  ProgressBar(const std::string& picture, From edge) : Sprite(picture), from(edge) {}

  double percentage() const { return filled; }
  // The clamp keeps the fractions in `draw` between 0 and 1, and so the texture coordinates inside
  // the picture.
  void setPercentage(double percentage) { filled = std::clamp(percentage, 0., 100.); }

 private:
  void draw(DrawList& list, const Transform& toScreen) const override;

  From from;
  double filled = 0;
};

}  // namespace engine
