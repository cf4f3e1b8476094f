#pragma once

#include <vector>

#include "engine/label.h"
#include "game/shell/guided_scene.h"
#include "game/spa_shop/shopping_shelves.h"

namespace game {

/// The second half of level 3: the child finds what the mother wishes for, and drags it into the bag.
/// When the money runs short, the only way on is a new earning round.
class Shopping_view final : public GuidedScene {
 public:
  static Scene createScene() { return std::make_unique<Shopping_view>(); }
  Shopping_view();

 private:
  void popup_come();
  void touchBegan() override;
  void pick(int item);
  void touchMoved() override;
  void touchEnded() override;
  void buy(int price);
  void New_Panel_Object();
  void celebrate();
  void refuse();
  void Popup_Open();

  bool carrying() const { return heldIndex > 0 && shelves.thumb(heldIndex)->opacity() == shop::kPicked; }
  Sprite* held() const { return heldItem[heldIndex - 1]; }

  shop::Shelves shelves{*this};
  Label* purseLabel;
  Sprite* bagBack;
  Sprite* bagFront;
  Layer* ohNoLayer;
  Sprite* ohNoMessage;
  Sprite* backButton;
  /// The copy of each item that the finger carries. The wished one is armed.
  std::vector<Sprite*> heldItem;
  std::vector<Sprite*> thoughtBubble;
  /// The number of the item picked last, or 0.
  int heldIndex = 0;
  int purchaseCount = 0;
};

}  // namespace game
