/*
 * Gives a kitchen pop-up its backdrop and a way to open after a wait and then show its first hint,
 * which the meal scene draws.
 */
#include "game/household_play/meal_pop_up.h"

#include "game/household_play/eatting_view.h"

namespace game {

MealPopUp::MealPopUp(EattingView& meal) : scene(meal) {
  createSprite(this, "exit_popup_tranperent_bg.png", kScreenCentre);
  createSprite(this, "EattingView_JucePopup.png", kScreenCentre);
}

void MealPopUp::open(double wait, MealHint firstStep) {
  run(delay(wait), scaleTo(1, 0.2), showHint(firstStep));
}

Action MealPopUp::showHint(MealHint step) const {
  return [this, step] { scene.ShowHint(step); };
}

}  // namespace game
