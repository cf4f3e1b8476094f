#pragma once

#include <optional>
#include <vector>

#include "game/household_play/cloth_basket.h"
#include "game/shell/household_scene.h"

namespace game {

/// Level 4, first half: the child washes the white load and then the coloured one.
class ClothCleanView final : public HouseholdScene {
 public:
  static Scene createScene() { return std::make_unique<ClothCleanView>(); }
  ClothCleanView();

 private:
  enum class LaundryStage { LoadIn = 1, Powder, Wash, LoadOut };

  struct Load : ClothBasket {
    using ClothBasket::ClothBasket;
    ClothRow drumCloths{};
  };
  struct Drag {
    LaundryStage stage;
    int pickedCloth;
  };

  void addMachine();
  void addLoad(const LaundryLoad& contents);
  bool washingWhites() const { return laundryLoad == &loads.front(); }
  void ShowHint(LaundryStage step);
  Action hintFor(LaundryStage step);
  void openDoor();
  void shutDoorSoon();

  void touchBegan() override;
  void touchMoved() override;
  void touchEnded() override;

  void startLoad(Load& next);
  void pickFromBasket();
  void carryToDrum(int index);
  bool reachesDoor(const Sprite* cloth) const;
  void putBackInBasket(int index);
  void loadIsIn();
  void pourPowder();
  void startWash();
  void endWash();
  void pickFromDrum();
  void carryToBasket(int index);
  void loadIsOut();

  Layer* machineLayer;
  Sprite* drumWater;
  Sprite* doorClosed;
  Sprite* doorOpen;
  Sprite* powderDrawer;
  Sprite* startButton;
  Sprite* powderBox;
  Sprite* powderPour;
  Sprite* doorTarget;
  std::vector<Load> loads;
  Load* laundryLoad = nullptr;
  std::optional<Drag> drag;
  int clothCount = 0;
  EffectId loopSoundId = EffectId::None;
};

}  // namespace game
