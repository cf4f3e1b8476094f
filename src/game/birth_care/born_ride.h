#pragma once

#include "engine/skeleton.h"
#include "game/birth_care/born_view.h"

namespace game::born {

/// The ambulance drives to the hospital by itself.
class Ride : public BornView::Script {
 public:
  explicit Ride(BornView& view);

 private:
  void scrollRoad();
  void arrive();

  BornView& scene;
  Layer* roadLayer;
  Skeleton* ambulanceSkeleton;
};

}  // namespace game::born
