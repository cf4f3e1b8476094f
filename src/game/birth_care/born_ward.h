#pragma once

#include <array>

#include "game/shell/sprites.h"

namespace game::born {

/// Everything that stands in the hospital room, back to front.
struct Ward {
  /// The trolley and the ultrasound machine wait this far to the left of their places.
  static constexpr Point kSlideIn{500, 0};
  static constexpr Point kCurtainOpen{1179.6, 512.9};

  explicit Ward(Node* scene);

  Sprite* cot;
  Sprite* leftHand;
  Sprite* leftHandAfterBirth;
  Sprite* blanket;

  Sprite* toolPanel;
  Sprite* bpThumb;
  Sprite* stethoscopeThumb;
  Sprite* oxygenMaskThumb;
  Sprite* thermometerThumb;
  Sprite* pillTray;
  std::array<Sprite*, 4> pills;
  Sprite* waterGlassThumb;
  Sprite* injectionThumb;
  Sprite* vial;
  Sprite* creamThumb;
  Sprite* ultrasoundThumb;

  Sprite* heartMonitor;
  Sprite* heartMonitorScreen;
  Sprite* creamPatch;
  Sprite* ultrasoundMachine;
  Sprite* ultrasoundScan;

  Sprite* curtain;
  Sprite* clock;
  Sprite* clockSweepHand;

 private:
  void addBeds(Node* scene);
  void addTrolley(Node* scene);
  void addMachines(Node* scene);
  void addCurtainAndClock(Node* scene);
};

}  // namespace game::born
