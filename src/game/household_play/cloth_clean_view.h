/*
 * Declares the washing scene, which shares its work with a ClothMachine: the scene moves the
 * clothes, while the machine handles door, powder and wash and calls back through showHint and
 * loadIsClean.
 */
#pragma once

#include <optional>
#include <vector>

#include "game/household_play/cloth_basket.h"
#include "game/household_play/cloth_machine.h"
#include "game/shell/household_scene.h"

namespace game {

enum class LaundryStage { LoadIn = 1, Powder, Wash, LoadOut };

/// Level 4, first half: the child washes the white load and then the coloured one.
class ClothCleanView final : public HouseholdScene {
 public:
  static Scene createScene() { return std::make_unique<ClothCleanView>(); }
  ClothCleanView();

  Action showHint(LaundryStage step);
  /// The wash has ended: the clothes can be taken out.
  void loadIsClean();

 private:
  struct Load : ClothBasket {
    using ClothBasket::ClothBasket;
    ClothRow drumCloths{};
  };
  struct Drag {
    // Only LoadIn and LoadOut occur here, as the other stages are taps.
    LaundryStage stage;
    int pickedCloth;
  };

  void addLoad(const LaundryLoad& contents);
  bool washingWhites() const { return laundryLoad == &loads.front(); }
  void ShowHint(LaundryStage step);

  void touchBegan() override;
  void touchMoved() override;
  void touchEnded() override;

  void startLoad(Load& next);
  void pickFromBasket();
  void carryToDrum(int index);
  bool reachesDoor(const Sprite* cloth) const;
  void putBackInBasket(int index);
  void loadIsIn();
  void pickFromDrum();
  void carryToBasket(int index);
  void putBackInDrum(int index);
  void loadIsOut();

  ClothMachine machine{*this};
  std::vector<Load> loads;
  // Points into loads, so loads must not grow once this is set.
  Load* laundryLoad = nullptr;
  std::optional<Drag> drag;
  // Clothes moved in the present direction; back to 0 when the last one is in or out.
  int clothCount = 0;
};

}  // namespace game
