#pragma once

#include <string>
#include <vector>

#include "engine/geometry.h"

namespace engine {

/// Each particle draws its own value from between the two.
struct Range {
  double low = 0;
  double high = 0;
};

/// What a particle effect's plist says. docs/art.md explains the keys.
struct ParticleRecipe {
  std::vector<std::string> pictures;
  std::vector<Colour> colours{kWhite};
  double duration = 0;
  double burst = 0;
  double rate = 0;
  Range life;
  Point area;
  Range direction{0, 360};
  Range speed;
  Point gravity;
  double drag = 0;
  double sway = 0;
  Range size;
  double growth = 1;
  Range angle;
  Range spin;
  bool aligned = false;
  double opacity = 1;
  double fadeIn = 0;
  double fadeOut = .3;
};

/// Throws `AssetError`.
ParticleRecipe readParticleRecipe(const std::string& plist);

}  // namespace engine
