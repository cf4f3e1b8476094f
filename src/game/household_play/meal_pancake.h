#pragma once

#include <optional>

#include "game/household_play/activity_pop_up.h"
#include "game/household_play/meal_steps.h"

namespace game {

class EattingView;

/// Butter and batter go into the pan; the pancake is lifted onto a plate and topped with candy.
class MealPancake final : public MealPopUp {
 public:
  explicit MealPancake(EattingView& meal);

  std::optional<MealDrag> pick() const;
  void carry(MealDrag drag);
  void returnHome(MealDrag drag);

  Sprite* panBack;
  Sprite* butterPat;
  Sprite* batterSpoon;
  Sprite* sideSpatula;
  Sprite* panSpatula;
  Sprite* sidePlate;
  Sprite* batterBowl;
  Sprite* readyPancake;

 private:
  void carryButter();
  void carrySpoon();
  void carrySpatula();
  void carryPancake();
  void carryCandy();
  void placePancake(Point spatula, Point cake, int z);

  EattingView& scene;
  Sprite* cakeStove;
  Sprite* stoveKnob;
  Sprite* panButter;
  Sprite* panCake;
  Sprite* panFront;
  Sprite* plateCake;
  Sprite* bowlBatter;
  Sprite* bowlCandy;
  Sprite* spoonBatter;
  Sprite* servingPlate;
  Sprite* looseCandy;
};

}  // namespace game
