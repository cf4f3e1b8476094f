#pragma once

#include "game/household_play/meal_steps.h"
#include "game/shell/sprites.h"

namespace game {

class EattingView;

/// A kitchen counter over the dimmed dining room. It is closed at scale 0, where nothing on it can be touched.
class MealPopUp : public Layer {
 public:
  void open(double wait, MealHint firstStep);

 protected:
  explicit MealPopUp(EattingView& meal);

  Action showHint(MealHint step) const;

  EattingView& scene;
};

}  // namespace game
