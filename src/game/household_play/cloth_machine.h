#pragma once

#include <vector>

#include "game/household_play/cloth_basket.h"

namespace game {

class ClothCleanView;

/// The laundry room with its washing machine and box of powder, from the moment a load is in until it is clean.
class ClothMachine {
 public:
  explicit ClothMachine(ClothCleanView& laundry);

  void openDoor();
  void shutDoorSoon();
  /// Takes in water, and has the powder brought.
  void fill(const ClothRow& drumCloths);
  /// Pours the powder or starts the wash, if the touch is on either.
  void press();

  Layer* machineLayer;
  Sprite* doorTarget;
  Sprite* powderBox;
  Sprite* startButton;

 private:
  void pourPowder();
  void startWash();
  void endWash();

  ClothCleanView& scene;
  Sprite* drumWater;
  Sprite* doorClosed;
  Sprite* doorOpen;
  Sprite* powderDrawer;
  Sprite* powderPour;
  std::vector<Sprite*> spinning;
  EffectId loopSoundId = EffectId::None;
};

}  // namespace game
