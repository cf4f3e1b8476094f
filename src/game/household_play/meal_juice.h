#pragma once

#include <optional>

#include "game/household_play/activity_pop_up.h"
#include "game/household_play/meal_steps.h"

namespace game {

class EattingView;

/// A pineapple is blended in the mixer and poured into a glass.
class MealJuice final : public MealPopUp {
 public:
  explicit MealJuice(EattingView& meal);

  /// Starts the mixer if the touch is on its button.
  void pressMixer();
  std::optional<MealDrag> pick() const;
  void carry();
  void returnHome();

  Sprite* juiceGlass;
  Sprite* mixerButton;
  Sprite* mixerJar;

 private:
  void finishMixing();
  void pour();
  void standJarUp();

  EattingView& scene;
  Sprite* jarPineapple;
  Sprite* jarFront;
  Sprite* jarLid;
};

}  // namespace game
