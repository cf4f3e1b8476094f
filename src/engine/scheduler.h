#pragma once

#include <memory>
#include <vector>

#include "engine/node.h"

namespace engine {

/// Moves a scene on in time: its actions, then its timers, each in the order they were started. Whatever a callback
/// starts waits for the next frame.
class Scheduler {
 public:
  void update(Node& scene, Time step);
  /// Only lets the particles and skeletons go on, for a scene that is on its way out.
  void coast(Node& scene, Time step);
  /// Runs nothing more in this frame, not even the rest of the sequence that is calling.
  void abandonFrame();

 private:
  void gather(Node& node, double seconds);
  void runActions(Time step);
  void runTimers(Time step);

  std::vector<std::shared_ptr<RunningAction>> actions;
  std::vector<std::shared_ptr<Timer>> timers;
};

}  // namespace engine
