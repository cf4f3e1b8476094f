#pragma once

#include <vector>

#include "game/household_play/cloth_basket.h"
#include "game/shell/household_scene.h"

namespace game {

/// Level 4, second half: the child hangs the eight clean clothes on the line, in any order.
class ClothDryView final : public HouseholdScene {
 public:
  static Scene createScene() { return std::make_unique<ClothDryView>(); }
  ClothDryView();

 private:
  struct Cloth {
    Sprite* basketCloth;
    Sprite* heldItem;
    Sprite* lineCloth;
  };

  void addLoad(const LaundryLoad& load);
  void touchBegan() override;
  void touchMoved() override;
  void touchEnded() override;
  void CheckViewComplete();

  std::vector<Cloth> cloths;
  const Cloth* carried = nullptr;
  std::size_t hungCount = 0;
};

}  // namespace game
