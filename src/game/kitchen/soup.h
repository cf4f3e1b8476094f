#pragma once

#include <array>

#include "game/kitchen/kitchen.h"

namespace game::cooking {

/// Water, oil and three plates of vegetables go into the pan; the soup is stirred, poured and fed by the spoonful.
class Soup {
 public:
  Soup(Kitchen& scene, Callback whenEaten);
  void arrive();

 private:
  /// A bottle in its three pictures, with what comes out of it.
  struct Bottle {
    Sprite* standing;
    Sprite* held;
    Sprite* pouring;
    Sprite* inPan;
    Node* stream;
  };

  static constexpr Point kPanRest{532.8, 343.44};
  static constexpr Point kPanSoupRest{462, 323.61};
  static constexpr Point kBowlRest{158.4, 208.23};
  static constexpr Point kBowlSoupRest{126, 241.58};
  static constexpr Point kSpoonRest{219.6, 186.59};
  static constexpr Hint kSpoonHint{{82.8, 162.25}, {394.8, 301.97}};

  Bottle addBottle(const std::string& pictures, const std::string& inPan, const std::string& stream, double flow);
  DragStep bottleToPan(const Bottle& bottle, Hint hint, Callback next);
  void pour(const Bottle& bottle);
  void offerSwitch(Timing timing, Callback tapped);
  void setStove(bool on);
  void switchOn();
  void offerIngredient(std::size_t index);
  void addIngredient(std::size_t index);
  void offerMixer();
  void stir();

  void switchOff();
  void pourIntoBowl();
  void offerEmptySpoon(Timing timing);
  void dipSpoon();
  void feedSpoonful();

  Kitchen& kitchen;
  Callback eaten;
  Step soupStep{kitchen};
  int soupSips = 0;

  Node* stove;
  Sprite* stoveLight;
  Sprite* stoveDisplay;
  Sprite* stoveSwitch;
  Sprite* cookingPan;
  Bottle waterBottle;
  Bottle oilBottle;
  Sprite* ingredientDish;
  Sprite* ingredientDishHeld;
  std::array<Sprite*, 3> soupIngredients;
  Sprite* panSoup;
  Sprite* mixerSpoon;
  Sprite* servingBowl;
  Sprite* bowlSoup;
  Sprite* soupSpoon;
};

}  // namespace game::cooking
