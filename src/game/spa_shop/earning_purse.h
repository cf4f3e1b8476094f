#pragma once

// What the earning round and the shop have in common.

#include <string>

#include "engine/label.h"
#include "game/shell/game_state.h"
#include "game/shell/sprites.h"

namespace game::shop {

inline void showMoney(Label* label) {
  label->setText(std::to_string(Total_amount));
}

inline Label* createMoneyLabel(Node* parent, Point position, int pixelSize, const Look& look = {}) {
  return parent->add<Label>(position, look, std::to_string(Total_amount), "arial.ttf", pixelSize);
}

/// How the purse and the bag answer when something goes into them.
inline Action wiggle() {
  const auto sway = [](double height, double degrees) {
    return together(scaleTo({1, height}, 0.1), rotateTo(degrees, 0.1));
  };
  return sequence(sway(1.1, -2), sway(1.2, 0), sway(1.1, 2), sway(1, 0));
}

}  // namespace game::shop
