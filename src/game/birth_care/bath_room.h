#pragma once

#include <array>

#include "engine/skeleton.h"
#include "game/shell/sprites.h"

namespace game {

/// What there is to see in the bathroom: the tub with the chosen baby, water and foam, and the waiting tools.
struct BathRoom {
  explicit BathRoom(Node* scene);

  void showClothes(bool worn) const;
  /// The baby then sits on the mat, dripping, and the tub with all that belongs to it is gone.
  void takeBabyOut() const;

  Sprite* tubBack;
  Sprite* tubWater;
  Skeleton* babySkeleton;
  std::array<Sprite*, 4> tubToy;
  Sprite* tubWaterTop;
  Sprite* tubFoam;
  ParticleEffect* tapWater;
  Sprite* tubFront;

  Sprite* towelDrops;
  std::array<Sprite*, 3> puddle;
  Sprite* hairShampoo;
  Sprite* hairFoam;
  Sprite* bodyFoam;

  Sprite* toolPanel;
  Sprite* coldTap;
  Sprite* hotTap;

  Sprite* mopThumb;
  Sprite* soapLiquidThumb;
  Sprite* shampooThumb;
  Sprite* showerThumb;
  Sprite* soapThumb;
  Sprite* secondShowerThumb;
  Sprite* rubHandThumb;
  Sprite* towelThumb;
  Sprite* powderThumb;
  Sprite* clothesThumb;
  Sprite* toyTable;
  std::array<Sprite*, 4> toyThumb;

 private:
  void addTubAndBaby(Node* scene);
  void addWaterAndFoam(Node* scene);
  void addThumbs(Node* scene);
};

}  // namespace game
