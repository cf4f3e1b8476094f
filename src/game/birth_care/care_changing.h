/*
 * Declares the changing stage as a chain of private steps behind begin(), which pass control on
 * through callbacks and finally call the Step given to the constructor.
 */
#pragma once

#include "game/birth_care/care_clinic.h"
#include "game/birth_care/care_tool_cycle.h"

namespace game::care {

/// The crying baby is sponged, changed, has its nose wiped and is dressed.
class Changing {
 public:
  Changing(ToolCycle& view, const Clinic& room, Step then);

  void begin();

 private:
  void offerSponge();
  void putSpongeAway();
  void offerDirtyDiaper();
  void throwDiaperAway();
  void takeBinAway();
  void offerCleanDiaper();
  void layOutDiaper();
  // `folded` is the member function that runs once `piece` has been tapped and hidden.
  void offerFlap(Sprite* piece, void (Changing::*folded)());
  void foldBack();
  void foldLeft();
  void foldRight();
  void offerTissue();
  void putTissueAway(Point lastWiped);
  void offerClothes();
  void dress();

  ToolCycle& scene;
  const Clinic& clinic;
  Step finished;
  Sprite* spongeTray;
  Sprite* spongeInTray;
  Sprite* dustBin;
  Sprite* cleanDiaperThumb;
  Sprite* tissueBox;
  Sprite* clothThumb;
};

}  // namespace game::care
