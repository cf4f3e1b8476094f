#pragma once

namespace game {

/// The courses, in the order they are served.
enum class MealStage { None, Dish1, Dish2, Dish3, Juice, Pancake };

/// Whatever can be dragged. Where two things lie under the finger, the earlier one is picked.
enum class MealDrag {
  BoyDish1,
  GirlDish1,
  BoyDish2,
  GirlDish2,
  BoyDish3,
  BoyPieceA,
  BoyPieceB,
  GirlDish3,
  GirlPieceA,
  GirlPieceB,
  Jar,
  BoyGlass,
  GirlGlass,
  BoyPancake,
  GirlPancake,
  Butter,
  Spoon,
  SideSpatula,
  PanSpatula,
  Candy,
};

/// The steps that the hand shows, in play order.
enum class MealHint { Feed, Mix, Pour, Butter, Batter, Spatula, Plate, Candy };

}  // namespace game
