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

  Sprite *tool1Thumb, *tool2Thumb, *tool3Thumb, *tool4Thumb, *tool5Thumb, *tool6Thumb, *tool7Thumb;
  Sprite *rollerThumb, *tool4Thumb2, *tool5Thumb2, *tool8Thumb, *handThumb, *tool4Thumb3;
  Sprite *tool10Thumb, *tool11Thumb, *tool5Thumb3, *tool12Thumb;
  std::vector<Sprite*> tool9Thumbs;

 private:
  void addMother(Node* scene);
  void addCloseUp(Node* scene);
  void addThumbs(Node* scene);
};

}  // namespace game
