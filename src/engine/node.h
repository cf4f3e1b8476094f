#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "engine/action.h"
#include "engine/geometry.h"
#include "engine/task.h"

namespace engine {

class DrawList;

/// How a node starts out.
struct Look {
  int z = 0;
  Scale scale;
  std::optional<Point> anchor;
  double rotation = 0;
  int opacity = 255;
  bool visible = true;
};

/// A node's answer to a touch that begins: whether it wants the rest of it, and whether the nodes behind get it too.
enum class Claim { Pass, Share, Swallow };

inline constexpr int kBackKey = 6;

/// Something in a scene. It owns its children, whose origin is its bottom-left corner, and its actions and timers.
class Node {
 public:
  Node() = default;
  Node(const Node&) = delete;
  Node& operator=(const Node&) = delete;
  virtual ~Node() = default;

  /// Makes a child from `arguments`. The pointer is good for as long as the child is not removed.
  template <class Kind, class... Arguments>
  Kind* add(Point at = {}, const Look& look = {}, Arguments&&... arguments) {
    return static_cast<Kind*>(adopt(std::make_unique<Kind>(std::forward<Arguments>(arguments)...), at, look));
  }
  /// Hides and silences the node at once; it is destroyed before the next frame's actions.
  void remove();
  Node* parent() const { return parentNode; }
  /// Back to front: by z, and in the order of adding where z is equal.
  const std::vector<std::unique_ptr<Node>>& children() const;
  Node* childByTag(int tag) const;

  /// Where the anchor is in the parent's space.
  Point position() const { return pose.position; }
  void setPosition(Point position) { pose.position = position; }
  /// A fraction of the node's size: the point that is placed, and that it scales and turns about.
  Point anchor() const { return pose.anchor; }
  void setAnchor(Point anchor) { pose.anchor = anchor; }
  Scale scale() const { return pose.scale; }
  void setScale(Scale scale) { pose.scale = scale; }
  /// Degrees, clockwise.
  double rotation() const { return pose.rotation; }
  void setRotation(double degrees) { pose.rotation = degrees; }
  double swivel() const { return pose.swivel; }
  void setSwivel(double degrees) { pose.swivel = degrees; }
  Point skew() const { return pose.skew; }
  void setSkew(Point degrees) { pose.skew = degrees; }
  Size size() const { return ownSize; }

  /// From 0 to 255. Scenes keep state in it, so it reads back as set and does not pass down to children.
  int opacity() const { return ownOpacity; }
  void setOpacity(int opacity);
  Colour colour() const { return ownColour; }
  void setColour(Colour colour) { ownColour = colour; }
  /// A hidden node hides its children too.
  bool visible() const { return shown && !removed; }
  void setVisible(bool visible) { shown = visible; }
  void show() { shown = true; }
  void hide() { shown = false; }

  /// Children with a negative z are behind their parent.
  int z() const { return zOrder; }
  void setZ(int z);
  /// Lifts this one node, not its children, over every node of a lower order, wherever that is in the tree.
  unsigned globalOrder() const { return drawingOrder; }
  void setGlobalOrder(unsigned order) { drawingOrder = order; }
  int tag() const { return ownTag; }
  void setTag(int tag) { ownTag = tag; }

  /// The upright box around the node in its parent's space, whether it can be seen or not.
  Box box() const { return toParent()(Box::of(ownSize)); }
  bool contains(Point inParent) const { return box().contains(inParent); }
  bool overlaps(const Node* other) const { return box().intersects(other->box()); }
  virtual Transform toParent() const;
  Transform toScreen() const;
  Point fromScreen(Point point) const { return toScreen().inverse(point); }

  /// Runs the actions one after another, beside whatever the node already runs.
  template <class... Actions>
  void run(Actions... actions) {
    start(sequence(std::move(actions)...));
  }
  void stopActions();
  bool runsAction() const;

  /// Timers call a member function of the node, or of an object that lives as long as it does. A timer is known by
  /// its callback: setting it again restarts it.
  template <class Owner>
  void after(double seconds, Owner* owner, void (Owner::*callback)()) {
    setTimer(
        {owner, callback}, [=] { (owner->*callback)(); }, seconds, false);
  }
  template <class Owner>
  void every(double seconds, Owner* owner, void (Owner::*callback)()) {
    setTimer(
        {owner, callback}, [=] { (owner->*callback)(); }, seconds, true);
  }
  template <class Owner>
  void cancel(Owner* owner, void (Owner::*callback)()) {
    cancelTimer({owner, callback});
  }
  template <class Self>
  void after(double seconds, void (Self::*callback)()) {
    after(seconds, static_cast<Self*>(this), callback);
  }
  template <class Self>
  void every(double seconds, void (Self::*callback)()) {
    every(seconds, static_cast<Self*>(this), callback);
  }
  template <class Self>
  void cancel(void (Self::*callback)()) {
    cancel(static_cast<Self*>(this), callback);
  }

 protected:
  void setSize(Size size) { ownSize = size; }
  Point anchorInUnits() const { return {pose.anchor.x * ownSize.width, pose.anchor.y * ownSize.height}; }

  /// Draws the node itself; `toScreen` carries its own space.
  virtual void draw(DrawList& /*list*/, const Transform& /*toScreen*/) const {}
  virtual void afterChildrenDrawn(DrawList& /*list*/) const {}
  /// For nodes that move by themselves.
  virtual void advance(double /*seconds*/) {}

  /// Touches come in screen space, to the front node first. Moves and the end go to those that claimed it.
  virtual Claim onTouchBegan(Point /*onScreen*/) { return Claim::Pass; }
  virtual void onTouchMoved(Point /*onScreen*/) {}
  virtual void onTouchEnded(Point /*onScreen*/) {}
  virtual void onKeyReleased(int /*code*/) {}

 private:
  friend class Input;
  friend class Painter;
  friend class Scheduler;

  struct Pose {
    Point position;
    Point anchor{.5, .5};
    Scale scale;
    double rotation = 0;
    double swivel = 0;
    Point skew;
  };

  Node* adopt(std::unique_ptr<Node> child, Point at, const Look& look);
  void start(Action action);
  void setTimer(TimerKey key, std::function<void()> callback, double seconds, bool repeats);
  void cancelTimer(TimerKey key);
  void halt();

  Pose pose;
  Size ownSize;
  Colour ownColour;
  int ownOpacity = 255;
  int zOrder = 0;
  unsigned drawingOrder = 0;
  int ownTag = 0;
  bool shown = true;
  bool removed = false;
  bool holdsTouch = false;

  Node* parentNode = nullptr;
  std::uint64_t serial = 0;
  mutable std::vector<std::unique_ptr<Node>> childNodes;
  mutable bool childrenSorted = true;
  std::vector<std::shared_ptr<RunningAction>> actions;
  std::vector<std::shared_ptr<Timer>> timers;
};

/// A node the size of the screen. Its position is its bottom-left corner, yet it scales about its anchor.
class Layer : public Node {
 public:
  Layer() { setSize(kScreenSize); }
  Transform toParent() const override { return Transform::shift(anchorInUnits()) * Node::toParent(); }
};

/// A scene is a layer with everything on it.
using Scene = std::unique_ptr<Layer>;

}  // namespace engine
