#pragma once

#include <array>
#include <optional>
#include <vector>

#include "game/shell/guided_scene.h"

namespace game::shop {

enum ThumbState : int { kOnShelf = 255, kPicked = 254, kBought = 253, kOutOfReach = 250 };

inline constexpr Point kPutAway{2000, 2000};

/// The three pages of goods, and the buttons that turn them.
class Shelves {
 public:
  explicit Shelves(GuidedScene& shop) : scene(shop) {}

  void addPages();
  void addPageButtons();

  Sprite* thumb(int item) const { return itemThumb[item - 1]; }
  /// The lowest-numbered item under the finger that can be picked from the page shown.
  std::optional<int> touchedItem() const;
  void putAllOutOfReach();

  void touchPageButtons();
  /// Only until the child has found the button.
  void pulseNextPageButton();
  void putPageButtonsAway();

 private:
  void turnTo(int page);
  void lightPageButtons();

  GuidedScene& scene;
  std::array<Layer*, 3> shelfLayer{};
  std::vector<Sprite*> itemThumb;
  Sprite* nextPageButton = nullptr;
  Sprite* previousPageButton = nullptr;
  int shelfPage = 1;
  bool pageButtonUsed = false;
};

}  // namespace game::shop
