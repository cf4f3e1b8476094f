/*
 * Keeps a node's tree, pose and tasks. Removing a node or cancelling a timer only marks it here,
 * so pointers and loops in use stay valid. Poses are turned into transforms on demand, each node's
 * being joined to those of its parents.
 */
#include "engine/node.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// One counter serves children, actions and timers alike, so a higher serial means created later.
std::uint64_t nextSerial() {
  static std::uint64_t last = 0;
  return ++last;
}

/// Seen from a little above, so that the edge that comes forward dips.
Transform swivelled(double degrees) {
  constexpr double kDip = 0.12;
  // At 60 degrees the width halves and the far end of the x axis shifts by about 0.1 of the width.
  // Past 90 the cosine is negative, which mirrors the picture.
  return {.xAxis = {std::cos(radians(degrees)), kDip * std::sin(radians(degrees))}};
}

Transform skewed(Point degrees) {
  return {{1, std::tan(radians(degrees.y))}, {std::tan(radians(degrees.x)), 1}};
}

}  // namespace

Node* Node::adopt(std::unique_ptr<Node> child, Point at, const Look& look) {
  // Set before `setZ`, which tells the parent that its children need sorting.
  child->parentNode = this;
  child->serial = nextSerial();
  child->setPosition(at);
  child->setZ(look.z);
  child->setScale(look.scale);
  child->setAnchor(look.anchor.value_or(child->anchor()));
  child->setRotation(look.rotation);
  child->setOpacity(look.opacity);
  child->setVisible(look.visible);
  return childNodes.emplace_back(std::move(child)).get();
}

void Node::remove() {
  removed = true;
  halt();
  // Descendants are marked too, so that their own actions and timers stop with them.
  for (const auto& child : childNodes) child->remove();
}

const std::vector<std::unique_ptr<Node>>& Node::children() const {
  if (!childrenSorted) {
    // Serials differ, so equal z falls back to the order of adding without a stable sort.
    std::ranges::sort(childNodes, {}, [](const auto& child) { return std::pair(child->zOrder, child->serial); });
    childrenSorted = true;
  }
  return childNodes;
}

Node* Node::childByTag(int tag) const {
  const auto found =
      std::ranges::find_if(childNodes, [tag](const auto& child) { return child->ownTag == tag && !child->removed; });
  return found == childNodes.end() ? nullptr : found->get();
}

void Node::setOpacity(int opacity) {
  ownOpacity = std::clamp(opacity, 0, 255);
}

void Node::setZ(int z) {
  zOrder = z;
  if (parentNode) parentNode->childrenSorted = false;
}

Transform Node::toParent() const {
  Transform shape = Transform::turn(pose.rotation);
  if (pose.swivel != 0) shape = shape * swivelled(pose.swivel);
  if (pose.skew != Point{}) shape = shape * skewed(pose.skew);
  // Read from right to left: a 100 by 40 node, anchored at its centre, at scale 2 and position
  // (200, 100), takes its corner from (0, 0) to (-50, -20), (-100, -40) and then (100, 60).
  return Transform::shift(pose.position) * shape * Transform::scale(pose.scale) * Transform::shift(-anchorInUnits());
}

Transform Node::toScreen() const {
  return parentNode ? parentNode->toScreen() * toParent() : toParent();
}

void Node::start(Action action) {
  actions.push_back(std::make_shared<RunningAction>(RunningAction{{nextSerial()}, *this, std::move(action)}));
}

void Node::stopActions() {
  // Marked before the list lets go, so that another holder of the action sees it has stopped.
  for (const auto& action : actions) action->stopped = true;
  actions.clear();
}

bool Node::runsAction() const {
  return std::ranges::any_of(actions, [](const auto& action) { return !action->stopped; });
}

void Node::setTimer(TimerKey key, std::function<void()> callback, double seconds, bool repeats) {
  // Leaves at most one live timer for a key.
  cancelTimer(key);
  const Time time = toTime(seconds);
  timers.push_back(
      std::make_shared<Timer>(Timer{{nextSerial()}, key, std::move(callback), time, repeats ? time : Time{}}));
}

void Node::cancelTimer(TimerKey key) {
  for (const auto& timer : timers) {
    if (timer->key == key) timer->stopped = true;
  }
}

void Node::halt() {
  stopActions();
  for (const auto& timer : timers) timer->stopped = true;
}

}  // namespace engine
