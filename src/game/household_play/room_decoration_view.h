/*
 * Declares the decorating scene, whose categories each keep their own sprites and a flag that says
 * whether a design has been chosen.
 */
#pragma once

#include <array>
#include <span>

#include "game/shell/household_scene.h"

namespace game {

/// Level 10: the child furnishes the nursery, choosing one of five designs for each of eight things in any order.
class RoomDecorationView final : public HouseholdScene {
 public:
  static Scene createScene() { return std::make_unique<RoomDecorationView>(); }
  RoomDecorationView();

 private:
  struct DecorCategory {
    // Counts from 1, as the picture names do; the index in categories is one less.
    int number = 0;
    Sprite* roomItem = nullptr;
    Sprite* categoryButton = nullptr;
    Sprite* choicePanel = nullptr;
    std::array<Sprite*, 5> choiceThumb{};
    bool categoryDone = false;
  };

  void addChoicePanel(DecorCategory& category);
  std::span<DecorCategory> page(int number);

  void touchBegan() override;
  void turnPage(Sprite* arrow, Sprite* otherArrow, int toPage);
  void open(DecorCategory& category);
  void TouchEnable();
  void choose(DecorCategory& category, int choice);
  void closePanel();
  void CheckViewComplete();

  std::array<DecorCategory, 8> categories;
  // Must be declared after categories, whose storage it points into. It starts at the first one,
  // so touchBegan() never meets a null pointer.
  DecorCategory* currentCategory = categories.data();
  int categoryPage = 0;
  Sprite* pageNextArrow;
  Sprite* pagePrevArrow;
  Sprite* doneButton;
};

}  // namespace game
