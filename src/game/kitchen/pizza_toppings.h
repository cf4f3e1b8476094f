#pragma once

#include <vector>

#include "engine/trail.h"
#include "game/kitchen/kitchen.h"

namespace game::cooking {

/// Four vegetables fall in turn, and the child slices them onto the pizza with swipes of the finger.
class PizzaToppings {
 public:
  PizzaToppings(Kitchen& scene, Callback whenTopped);
  void arrive();

 private:
  enum class Knife { Idle, Armed, InStroke };

  void hint_tomato_show();
  void touchHintTomato();
  void startCutting();
  void dropPiece();

  void beginStroke();
  void continueStroke();
  void endStroke();
  void resetTrail();
  void addTrailPoint();
  void setKnifeAfter(double seconds, Knife state);

  void cut(Node* piece);
  void finishVegetable();
  void leave();

  Kitchen& kitchen;
  Callback topped;
  Step knifeStep{kitchen};
  Knife knifeState = Knife::Idle;
  std::size_t vegetable = 0;
  int trailPointCount = 0;

  /// The base with its toppings.
  Node* pizza;
  std::vector<Sprite*> toppingPictures;
  Node* magicSparkle;
  Sprite* knifeBlade;
  Trail* knifeTrail;
  Sprite* hintTomato = nullptr;
  /// Holds the pieces that can be cut, and no others.
  Node* fallingPieces;
  std::vector<Sprite*> slices;
};

}  // namespace game::cooking
