/*
 * Declares the table that the meal scene drives: it shows the wishes, serves a course, and then
 * takes a drag through pick(), carry() and, if the food was not eaten, returnHome().
 */
#pragma once

#include <map>
#include <optional>
#include <vector>

#include "game/household_play/meal_steps.h"
#include "game/shell/sprites.h"

namespace game {

class EattingView;

/// The dining room: the two children, what they wish for, and the food on their plates.
class MealTable {
 public:
  explicit MealTable(EattingView& meal);

  static bool holds(MealDrag drag);
  static int servingsOf(MealStage course);

  void showWishes(MealStage course);
  void serve(MealStage course, double wait);

  std::optional<MealDrag> pick() const;
  // The drag must be one that holds() accepts, because food.at() throws for any other. The same
  // goes for returnHome().
  void carry(MealDrag drag);
  void returnHome(MealDrag drag);

  const Node* firstDish() const { return food.at(MealDrag::BoyDish1).sprite; }
  const Node* boyMouth() const { return boy.mouth; }

 private:
  struct Diner {
    Point drinkingPoint;
    Point glassExit;
    Sprite* bubble = nullptr;
    Sprite* mouth = nullptr;
    ParticleEffect* biteBurst = nullptr;
  };
  struct Food {
    MealStage course;
    // Points to boy or girl in the same MealTable, so a copied table would still refer to the
    // first one's diners.
    const Diner* diner;
    Point home;
    Sprite* sprite;
  };
  struct Wish {
    MealStage course;
    Sprite* sprite;
  };

  void buildRoom();
  void buildFood();
  void buildMouth(Diner& diner, Point at);
  void eat(Sprite* dish, const Diner& diner);
  void drink(Sprite* glass, const Diner& diner);

  EattingView& scene;
  Diner boy{.drinkingPoint = {264, 438}, .glassExit = {-900, 0}};
  Diner girl{.drinkingPoint = {656, 448}, .glassExit = {1500, 0}};
  std::map<MealDrag, Food> food;
  std::vector<Wish> wishes;
};

}  // namespace game
