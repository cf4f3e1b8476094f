#pragma once

#include <vector>

#include "game/kitchen/kitchen.h"

namespace game::cooking {

/// Four chocolates are fed to the mother, in any order.
class Chocolate {
 public:
  Chocolate(Kitchen& scene, Callback whenEaten);
  void arrive();

 private:
  struct Sweet {
    Sprite* thumb;
    Sprite* piece;
    Point chocolateHome;
  };

  void chocolate_blink();
  void offerChocolates();
  void eat(Sprite* piece);

  Kitchen& kitchen;
  Callback eaten;
  Step chocolateStep{kitchen};
  std::vector<Sweet> uneaten;
};

}  // namespace game::cooking
