#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/node.h"

namespace game::cooking {

using engine::Node;
using engine::Point;
using Callback = std::function<void()>;

class Kitchen;

/// The way of the hint hand.
struct Hint {
  Point from;
  Point to;
};

/// Seconds from now until the hand shows a step, and until touches are taken again.
struct Timing {
  double hint;
  double unlock;
};

struct TapStep {
  const Node* thing;
  std::string sound;
  Hint poke;
  Callback tapped;
};

struct Carried {
  Node* node;
  /// Where it flies when it is let go.
  Point home;
  Point fromFinger;
};

struct DragStep {
  /// What is touched, where that is not the carried thing itself: the two then show in each other's place.
  Node* thumb = nullptr;
  /// The thing, and whatever goes along with it.
  std::vector<Carried> carried;
  /// The thing has arrived once its box covers one of these points, or meets the target's.
  std::vector<Point> hitPoints;
  const Node* target = nullptr;
  std::optional<Hint> hint;
  bool locksTouch = true;
  Callback taken = [] {};
  Callback letGo = [] {};
  Callback dropped;
};

/// For a step that is neither a tap nor a drag.
struct TouchHandlers {
  Callback began = [] {};
  Callback moved = [] {};
  Callback ended = [] {};
};

/// What a dish waits for the child to do next; at first, nothing. Each offer replaces the one before, and a tap or a
/// drag that has been done is not offered again.
class Step {
 public:
  explicit Step(Kitchen& scene);
  Step(const Step&) = delete;
  Step& operator=(const Step&) = delete;

  void offerTap(Timing timing, const TapStep& tap);
  void offerDrag(Timing timing, const DragStep& drag);
  /// Any one of the drags, without a new hint. Where two overlap, the earlier is taken.
  void offerAnyOf(std::vector<DragStep> drags);
  void offer(TouchHandlers touches);
  void withdraw() { offer({}); }

  void touchBegan();
  void touchMoved();
  void touchEnded();

 private:
  void pickUp(const DragStep& drag);
  void carry();
  void returnHome();

  Kitchen& kitchen;
  TouchHandlers handlers;
  std::vector<DragStep> offered;
  const DragStep* inHand = nullptr;
};

}  // namespace game::cooking
