/*
 * Queues touches and keys as they arrive, then delivers them to the scene's nodes from front to
 * back. The node's `holdsTouch` flag links the phases: it is set by the claim at the beginning,
 * lets moves through, and is cleared by the end.
 */
#include "engine/input.h"

#include "engine/stage.h"

namespace engine {

void Input::fingerDown(Finger finger, Point at) {
  if (playing) return;
  playing = finger;
  fingerAt = at;
  events.push_back({Kind::Began, at});
}

void Input::fingerMoved(Finger finger, Point to) {
  if (playing != finger) return;
  fingerAt = to;
  // A run of moves shrinks to its latest point.
  if (!events.empty() && events.back().kind == Kind::Moved) events.pop_back();
  events.push_back({Kind::Moved, to});
}

void Input::fingerUp(Finger finger, Point at) {
  if (playing != finger) return;
  playing.reset();
  events.push_back({Kind::Ended, at});
}

void Input::cancelTouch() {
  if (playing) fingerUp(*playing, fingerAt);
}

void Input::keyReleased(int code) {
  events.push_back({Kind::Key, {}, code});
}

void Input::dispatch(Stage& stage) {
  bool moved = false;
  // The queue is emptied first, so events that handlers add wait for the next dispatch.
  for (const Event& event : std::exchange(events, {})) {
    // Checked before each event, since a handler may change the scene; the rest of the batch is
    // then dropped.
    if (!stage.scene() || stage.changingScene()) return;
    if (!enabled && event.kind != Kind::Ended) continue;
    if (event.kind == Kind::Moved) {
      // At most one move is delivered per dispatch, and none to the point delivered last.
      if (moved || event.at == lastDelivered) continue;
      moved = true;
    }
    if (event.kind != Kind::Key) lastDelivered = event.at;
    deliver(event, stage);
  }
}

void Input::deliver(const Event& event, Stage& stage) {
  // Gathered afresh for each event, because the handlers of the one before may have added or
  // removed nodes.
  listeners.clear();
  gatherFrontToBack(*stage.scene());
  for (Node* node : listeners) {
    if (stage.changingScene()) return;
    if (node->removed) continue;
    switch (event.kind) {
      case Kind::Began: {
        const Claim claim = node->onTouchBegan(event.at);
        node->holdsTouch = claim != Claim::Pass;
        if (claim == Claim::Swallow) return;
        break;
      }
      case Kind::Moved:
        if (node->holdsTouch) node->onTouchMoved(event.at);
        break;
      case Kind::Ended:
        if (std::exchange(node->holdsTouch, false)) node->onTouchEnded(event.at);
        break;
      case Kind::Key: node->onKeyReleased(event.code); break;
    }
  }
}

void Input::gatherFrontToBack(Node& node) {
  const auto& children = node.children();
  auto child = children.rbegin();
  // With children at z -1, 0 and 2, the order is 2, 0, the node itself, then -1.
  for (; child != children.rend() && (*child)->z() >= 0; ++child) gatherFrontToBack(**child);
  listeners.push_back(&node);
  for (; child != children.rend(); ++child) gatherFrontToBack(**child);
}

}  // namespace engine
