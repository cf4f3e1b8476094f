#pragma once

#include <array>

#include "game/kitchen/kitchen.h"

namespace game::cooking {

/// Dalgona coffee: water, coffee and sugar are whipped to a cream, which goes on a glass of milk, with a straw.
class Coffee {
 public:
  Coffee(Kitchen& scene, Callback whenDrunk);
  void arrive();

 private:
  /// Something that is poured into the bowl, from a container in two pictures.
  struct Pourable {
    Sprite* standing;
    Sprite* held;
    Point heldRest;
    Sprite* inBowl;
    Node* stream;
  };

  Pourable addPourable(const std::string& pictures, Point heldRest, const std::string& inBowl,
                       const std::string& stream, Point spout);
  void pour(const Pourable& what, const std::string& pouringSound);
  void pourWater();
  void pourCoffee();
  void openSugarJar();
  void scoopSugar();
  void pourSugar();
  void offerGrinder();
  void whip();
  void finishWhipping();

  void addServingThings();
  void offerMilk();
  void pourMilk();
  void pourCream();
  void putStrawIn();
  void drink();

  Kitchen& kitchen;
  Callback drunk;
  Step coffeeStep{kitchen};
  EffectId loopSoundId = EffectId::None;

  Sprite* mixingBowl;
  Pourable waterJug;
  Pourable coffeeBag;
  Sprite* sugarJar;
  Sprite* sugarJarOpen;
  Sprite* sugarJarLid;
  Sprite* sugarSpoon;
  Sprite* bowlSugar;
  Node* sugarStream;
  Sprite* grinder;
  Sprite* grinderRunning;
  Sprite* dalgonaCream;

  Sprite* strawThumb;
  Sprite* strawHeld;
  Sprite* coffeeCup;
  Sprite* coffeeCupHeld;
  Sprite* milkInCup;
  Sprite* milkBottle;
  Sprite* milkBottleHeld;
  Sprite* milkPour;
  Node* creamStream;
  Sprite* drinkingCoffee;
  /// A glass is drawn twice, behind what it holds and in front of it.
  std::array<Sprite*, 2> tableCups;
  std::array<Sprite*, 2> drinkingCups;
};

}  // namespace game::cooking
