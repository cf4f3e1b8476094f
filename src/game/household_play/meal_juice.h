#pragma once

#include <optional>

#include "game/household_play/meal_pop_up.h"

namespace game {

/// A pineapple is blended in the mixer and poured into a glass.
class MealJuice final : public MealPopUp {
 public:
  explicit MealJuice(EattingView& meal);

  /// Starts the mixer if the touch is on its button.
  void pressMixer();
  std::optional<MealDrag> pick() const;
  void carryJar();
  void returnJar();

  Sprite* juiceGlass;
  Sprite* mixerButton;
  Sprite* mixerJar;

 private:
  void finishMixing();
  void pour();
  void standJarUp();

  Sprite* jarPineapple;
  Sprite* jarFront;
  Sprite* jarLid;
};

}  // namespace game
