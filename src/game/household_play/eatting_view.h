#pragma once

#include <optional>

#include "game/household_play/meal_juice.h"
#include "game/household_play/meal_pancake.h"
#include "game/household_play/meal_table.h"
#include "game/shell/household_scene.h"

namespace game {

/// Level 9: a boy and a girl are fed five courses. The juice and the pancakes are first made in a pop-up.
class EattingView final : public HouseholdScene {
 public:
  static Scene createScene() { return std::make_unique<EattingView>(); }

  EattingView();

  void ShowHint(MealHint step);
  Action showHint(MealHint step);
  /// Puts the current course on the table.
  void serve(double wait) { table.serve(currentCourse, wait); }
  /// Counts a feeding, and moves on after the course's last.
  void countBite();
  /// The dragged thing has reached its place, and no longer follows the finger.
  void land() { dragged.reset(); }

 private:
  void GenratePopup();
  void showDrag(MealDrag drag, const Node* thing, Point from, const Node* to);

  void touchBegan() override;
  void touchMoved() override;
  void touchEnded() override;

  MealTable table{*this};
  MealJuice* juicePopup;
  MealPancake* pancakePopup;

  MealStage currentCourse = MealStage::None;
  int biteCount = 0;
  std::optional<MealDrag> dragged;
};

}  // namespace game
