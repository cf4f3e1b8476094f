#pragma once

#include <vector>

#include "engine/label.h"
#include "game/kitchen/kitchen.h"

namespace game::cooking {

/// The topped pizza is baked, and fed to the mother in four slices.
class PizzaOven {
 public:
  PizzaOven(Kitchen& scene, Callback whenEaten);
  void arrive();

 private:
  void offerDoor(Timing timing, const Node* door, Hint poke, void (PizzaOven::*tapped)());
  void offerSwitch(Timing timing, void (PizzaOven::*tapped)());
  void setDoor(bool open);
  void setOven(bool on);

  void openEmptyOven();
  void putPizzaIn();
  void shutDoor();
  void switchOn();
  void oven_label_count();
  void switchOff();
  void openHotOven();
  void takePizzaOut();
  void offerSlices();
  void eatSlice(Node* slice);

  Kitchen& kitchen;
  Callback eaten;
  Step pizzaStep{kitchen};
  int ovenCountdown = 10;
  std::size_t slicesEaten = 0;

  Node* ovenLayer;
  Sprite* ovenDoorClosed;
  Sprite* ovenDoorOpen;
  Sprite* ovenSwitch;
  Sprite* ovenLight;
  Label* ovenLabel;
  /// A second closed door, in front of the pizza while it bakes.
  Sprite* ovenDoorCover;
  Sprite* pizzaOnDish;
  Sprite* pizzaDish;
  std::vector<Carried> pizzaSlices;
};

}  // namespace game::cooking
