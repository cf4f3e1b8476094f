#pragma once

#include "game/birth_care/care_tool_cycle.h"

namespace game::care {

/// A close-up of the baby's hand. The cutter is carried to the first nail, and each tap on it cuts the next one.
class Nails {
 public:
  Nails(ToolCycle& view, Step then);

  void begin();

 private:
  void offerCutter();
  void moveToNextNail();
  void cut();
  void finishNail();
  void close();

  ToolCycle& scene;
  Step finished;
  Layer* nailZoomLayer;
  std::array<Sprite*, 4> nails;
  Sprite* cutterThumb;
  int stepCount = 0;
};

}  // namespace game::care
