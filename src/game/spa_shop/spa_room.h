#pragma once

#include <vector>

#include "game/shell/sprites.h"

namespace game {

/// What there is to see in the spa: the mother, all that is put on her, her close-up and the waiting tools.
struct SpaRoom {
  /// A tool's thumb waits this far from its place on the table, before its stage and after it.
  static constexpr Point kOffTable{900, 0};

  explicit SpaRoom(Node* scene);

  Sprite* spaBackground;
  std::vector<Sprite*> waterDrops;
  Sprite* faceMask1;
  Sprite* faceMask2;
  Sprite* faceMask3;
  std::vector<Sprite*> hairCreamBlobs;
  Sprite* hairCreamSpread;
  std::vector<Sprite*> hairMasks;
  std::vector<Sprite*> driedHairMasks;
  Sprite* tummyCream;
  Sprite* tattoo;

  Layer* faceZoomLayer;
  std::vector<Sprite*> faceCreamBlobs;
  Sprite* zoomFaceMask;

  Sprite* tool1Thumb;
  Sprite* tool2Thumb;
  Sprite* tool3Thumb;
  Sprite* tool4Thumb;
  Sprite* tool5Thumb;
  Sprite* tool6Thumb;
  Sprite* tool7Thumb;
  Sprite* rollerThumb;
  Sprite* tool4Thumb2;
  Sprite* tool5Thumb2;
  Sprite* tool8Thumb;
  Sprite* tool4Thumb3;
  Sprite* tool10Thumb;
  Sprite* tool11Thumb;
  Sprite* tool5Thumb3;
  Sprite* tool12Thumb;
  Sprite* handThumb;
  std::vector<Sprite*> tool9Thumbs;

 private:
  void addMother(Node* scene);
  void addCloseUp(Node* scene);
  void addThumbs(Node* scene);
};

}  // namespace game
