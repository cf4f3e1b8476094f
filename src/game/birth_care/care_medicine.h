#pragma once

#include "game/birth_care/care_clinic.h"
#include "game/birth_care/care_tool_cycle.h"

namespace game::care {

/// Two drops in each eye, and a spoonful of syrup.
class Medicine {
 public:
  /// `then` follows as soon as the spoon has reached the baby.
  Medicine(ToolCycle& view, const Clinic& room, Step then);

  void begin();

 private:
  void offerDropper();
  void dripIntoEye();
  void squeezeDropper();
  void finishEye();
  void letBlink(bool allowed);
  void bringSyrup();
  void offerSyrup();
  void pourSyrup();
  void offerSpoon();
  void giveSyrup();

  ToolCycle& scene;
  const Clinic& clinic;
  Step finished;
  Sprite* eyeDropsThumb;
  Sprite* syrupThumb;
  Sprite* spoon;
  Sprite* spoonSyrup;
  std::size_t eyesDone = 0;
};

}  // namespace game::care
