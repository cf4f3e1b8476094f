#pragma once

#include "game/shell/level_screen.h"

namespace game {

/// Not built yet: leads back to the map.
struct ClothCleanView {
  static Scene createScene() { return level_screen::createScene(); }
};

}  // namespace game
