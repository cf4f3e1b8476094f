/*
 * Builds picture names for a laundry load and stacks a basket's back, clothes and front as one
 * sprite tree that moves together.
 */
#include "game/household_play/cloth_basket.h"

namespace game {

std::string LaundryLoad::clothPicture(const std::string& state, int index) const {
  // Indices count from 0 and pictures from 1: "Dirty" and 0 for the white load give
  // "ClothCleanView_DirtyWhiteCloth1.png".
  return numbered("ClothCleanView_" + state + name + "Cloth%d.png", index + 1);
}

ClothBasket::ClothBasket(Node* scene, const LaundryLoad& contents, const std::string& clothState) : load(contents) {
  const std::string pictures = std::string("ClothCleanView_") + load.name + "Basket";
  basket = createSprite(scene, pictures + "Back.png", load.basketRest);
  createSprite(basket, "ClothCleanView_BasketShadow.png", load.shadow, {.z = -1});
  for (int index = 0; index < kClothesInLoad; ++index) {
    basketCloths[index] = createSprite(basket, load.clothPicture(clothState, index), load.basketHome[index]);
  }
  createSprite(basket, pictures + "Front.png", load.front, {.z = 1});
}

}  // namespace game
