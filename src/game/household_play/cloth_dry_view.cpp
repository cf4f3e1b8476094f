/*
 * Brings in two baskets of clean clothes and lets the child hang each cloth at its own place on
 * the line. A cloth has one sprite for the basket, one for the hand and one for the line. Touching
 * it in the basket makes its place on the line blink, and carrying it there hangs it; letting go
 * earlier undoes the swap. When all are hung, the finale runs.
 */
#include "game/household_play/cloth_dry_view.h"

#include <algorithm>

namespace game {

ClothDryView::ClothDryView() : HouseholdScene(ClothDry_Hint, 5) {
  createSprite(this, "ClothCleanView_OutDorBG.png", kScreenCentre);
  run(delay(0.5), sound("Tool Entry & Exit 1.mp3"));
  addLoad(kWhiteLoad);
  addLoad(kColourLoad);
  addFrame();
}

void ClothDryView::addLoad(const LaundryLoad& load) {
  const ClothBasket full(this, load, "Clean");
  full.basket->setPosition({load.basketRest.x, -800});
  full.basket->run(delay(0.5), moveTo(load.basketRest, 0.7));
  for (int index = 0; index < kClothesInLoad; ++index) {
    cloths.push_back({
        .basketCloth = full.basketCloths[index],
        .heldItem = createSprite(this, load.clothPicture("Clean", index), {}, {.z = 10, .visible = false}),
        .lineCloth =
            createSprite(this, load.clothPicture("OutDor", index), load.linePoint[index], {.z = 2, .visible = false}),
    });
  }
}

void ClothDryView::touchBegan() {
  // A hung cloth keeps its basket sprite hidden, so it cannot be picked and counted twice.
  const auto picked = std::ranges::find_if(
      cloths, [this](const Cloth& cloth) { return cloth.basketCloth->visible() && touched(cloth.basketCloth); });
  if (picked == cloths.end()) return;
  audio().play("tap button.mp3");
  // The pointer stays good because cloths grows only during construction.
  carried = &*picked;
  carried->lineCloth->run(forever(blink(0.3)));
}

void ClothDryView::touchMoved() {
  if (!carried) return;
  const auto [basketCloth, heldItem, lineCloth] = *carried;
  basketCloth->hide();
  heldItem->show();
  heldItem->setPosition(touchPoint + dragLift);
  if (!centreSquareHit(heldItem->box(), lineCloth->box())) return;

  carried = nullptr;
  // The blink has to stop first, or it could hide the hung cloth again.
  lineCloth->stopActions();
  lineCloth->show();
  heldItem->hide();
  stepPraise(lineCloth->position(), 0);
  ++hungCount;
  CheckViewComplete();
}

void ClothDryView::touchEnded() {
  if (!carried) return;
  carried->lineCloth->stopActions();
  carried->lineCloth->hide();
  carried->basketCloth->show();
  carried->heldItem->hide();
  carried = nullptr;
}

void ClothDryView::CheckViewComplete() {
  if (hungCount == cloths.size()) sceneFinale(0.5);
}

}  // namespace game
