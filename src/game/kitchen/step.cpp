/*
 * Turns raw touches into finished steps for one dish at a time. An offer fills either handlers or
 * offered; touchBegan then picks up a drag or calls began, touchMoved carries the thing until it
 * arrives, and touchEnded sends it home if it did not. inHand points into offered, so replacing
 * the offers also has to clear it.
 */
#include "game/kitchen/step.h"

#include <algorithm>
#include <utility>

#include "game/kitchen/kitchen.h"

namespace game::cooking {
namespace {

/// Takes a copy, since a callback may replace itself by offering the next step.
void call(Callback callback) {
  callback();
}

// The first entry stands for the whole load, so carried must not be empty.
Node* thingOf(const DragStep& drag) {
  return drag.carried.front().node;
}

bool hasArrived(const DragStep& drag) {
  const Node* thing = thingOf(drag);
  if (drag.target) return thing->overlaps(drag.target);
  return std::ranges::any_of(drag.hitPoints, [thing](Point point) { return thing->contains(point); });
}

}  // namespace

Step::Step(Kitchen& scene) : kitchen(scene) {
  kitchen.listen(this);
}

void Step::offer(TouchHandlers touches) {
  handlers = std::move(touches);
  offered.clear();
  inHand = nullptr;
}

void Step::offerTap(Timing timing, const TapStep& tap) {
  kitchen.pokeHint(timing.hint, tap.poke);
  kitchen.unlockAfter(timing.unlock);
  offer({.began = [this, tap] {
    if (!kitchen.touched(tap.thing)) return;
    kitchen.hideHint();
    audio().play(tap.sound);
    kitchen.touchLock = true;
    // Withdrawn before tapped runs, since tapped usually offers the next step and a later withdraw
    // would wipe it out.
    withdraw();
    tap.tapped();
  }});
}

void Step::offerDrag(Timing timing, const DragStep& drag) {
  // drag.hint must hold a value here; only drags passed straight to offerAnyOf may leave it empty.
  kitchen.dragHintAfter(timing.hint, drag.hint->from, drag.hint->to);
  kitchen.unlockAfter(timing.unlock);
  offerAnyOf({drag});
}

void Step::offerAnyOf(std::vector<DragStep> drags) {
  withdraw();
  offered = std::move(drags);
}

void Step::touchBegan() {
  for (const DragStep& drag : offered) {
    if (kitchen.touched(drag.thumb ? drag.thumb : thingOf(drag))) return pickUp(drag);
  }
  call(handlers.began);
}

void Step::touchMoved() {
  if (inHand) carry();
  // A tool that has just arrived starts its work in the same move.
  call(handlers.moved);
}

void Step::touchEnded() {
  if (inHand) returnHome();
  call(handlers.ended);
}

void Step::pickUp(const DragStep& drag) {
  kitchen.hideHint();
  // A quick child can be ahead of the hint, which would then go on showing a step that is over.
  kitchen.cancel(&GuidedScene::callhandpointer);
  audio().play("button_touch.mp3");
  if (drag.thumb) {
    drag.thumb->hide();
    thingOf(drag)->show();
  }
  if (drag.locksTouch) kitchen.touchLock = true;
  inHand = &drag;
  drag.taken();
}

void Step::carry() {
  for (const Carried& part : inHand->carried) part.node->setPosition(kitchen.touchPoint + part.fromFinger);
  if (!hasArrived(*inHand)) return;
  // Copied first, because withdraw destroys the drag that inHand points to.
  const Callback dropped = inHand->dropped;
  withdraw();
  dropped();
}

void Step::returnHome() {
  // The drag stays in offered, so it can be picked up again. letGo must not offer a new step, as
  // that would destroy the drag still used below.
  const DragStep& drag = *std::exchange(inHand, nullptr);
  drag.letGo();
  if (drag.hint) kitchen.dragHintAfter(0.5, drag.hint->from, drag.hint->to);
  audio().play("return_tool.mp3");
  for (const Carried& part : drag.carried) part.node->run(flyTo(part.home));
  if (drag.thumb) {
    thingOf(drag)->run(delay(0.5), vanish());
    drag.thumb->run(delay(0.5), appear());
  }
  kitchen.unlockAfter(0.6);
}

}  // namespace game::cooking
