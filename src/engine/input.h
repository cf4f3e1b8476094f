#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/node.h"

namespace engine {

class Stage;

/// Takes the machine's touches and keys, and hands them to the scene at the start of the next frame.
/// One finger plays; others are ignored until it lifts. Points are in screen space.
class Input {
 public:
  using Finger = std::int64_t;

  void fingerDown(Finger finger, Point at);
  void fingerMoved(Finger finger, Point to);
  void fingerUp(Finger finger, Point at);
  /// Ends the touch where it is: the system took it away, or the window lost the focus.
  void cancelTouch();
  void keyReleased(int code);

  /// While it is off nothing begins or moves and no key arrives. A touch under way still gets its end.
  void setEnabled(bool on) { enabled = on; }

  void dispatch(Stage& stage);

 private:
  enum class Kind { Began, Moved, Ended, Key };
  struct Event {
    Kind kind;
    Point at;
    int code = 0;
  };

  void deliver(const Event& event, Stage& stage);
  void gatherFrontToBack(Node& node);

  std::optional<Finger> playing;
  Point fingerAt;
  Point lastDelivered;
  bool enabled = true;
  std::vector<Event> events;
  std::vector<Node*> listeners;
};

}  // namespace engine
