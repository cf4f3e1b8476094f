/*
 * Turns touches into the steps of the care stages. An await function stores the current offer; a
 * touch on it either runs a tap's step or starts a drag, whose `moved` callback checks for a
 * landing or rubs. Success empties `dragging` before the next step runs, so lifting the finger
 * then does nothing. A drag still present at touch end is sent home and offered again.
 */
#include "game/birth_care/care_tool_cycle.h"

#include <algorithm>

namespace game::care {
namespace {

// Opacity 0 is the record of what has been rubbed away, so progress survives a let-go and a new
// offer.
bool gone(const Sprite* rubTarget) {
  return rubTarget->opacity() == 0;
}

}  // namespace

Sprite* ToolCycle::addThumb(const std::string& picture, Point slot) {
  return createSprite(this, picture, slot - Point{kOffStage, 0});
}

void ToolCycle::awaitTap(Node* thing, Step tapped, int armed) {
  offerTap(thing, armed);
  offer = {thing, armed, kTaken, std::move(tapped)};
}

void ToolCycle::awaitDrop(const Tool& tool, const Drop& drop) {
  // The lambdas copy the tool and the drop, since they run long after the caller's temporaries are
  // gone.
  const auto moved = [=, this] {
    if (!carried(tool)->overlaps(drop.target)) return;
    dragging.reset();
    drop.landed();
  };
  // The new offer uses hintAgainTo as its first hint, and as its later ones too.
  const auto offerAgain = [=, this] { awaitDrop(tool, {drop.target, drop.landed, drop.hintAgainTo}); };
  awaitPick({tool, tool.thumb->position(), moved, offerAgain}, drop.hintTo);
}

void ToolCycle::awaitRubbing(const Tool& tool, const Rubbing& rubbing) {
  const auto [first, second] = rubbing.targets;
  const auto moved = [=, this] { rubAway(rubbing); };
  const auto offerAgain = [=, this] { awaitRubbing(tool, rubbing); };
  awaitPick({tool, tool.thumb->position(), moved, offerAgain}, (gone(first) ? second : first)->position() + kBesideIt);
}

void ToolCycle::awaitPick(const Drag& drag, Point aim) {
  const Tool& tool = drag.tool;
  dragHintAfter(0.2, drag.home + kBesideIt, aim);
  unlockAfter(0.2);
  tool.thumb->setOpacity(tool.armed);
  offer = {tool.thumb, tool.armed, tool.taken, [=, this] { pickUp(drag); }};
}

void ToolCycle::pickUp(const Drag& drag) {
  const Tool& tool = drag.tool;
  if (tool.hiddenWhileOut) tool.hiddenWhileOut->hide();
  // A tool without a picture for the hand is its own thumb, and then the held tool is left alone.
  if (carried(tool) == heldTool) hold(tool.inHand);
  carried(tool)->setPosition(touchPoint);
  tool.picked();
  dragging = drag;
}

void ToolCycle::rubAway(const Rubbing& rubbing) {
  for (Sprite* target : rubbing.targets) {
    if (!toolTouches(target) || !rub(target, Rub::Down, rubbing.sound)) continue;
    loopSound.stop();
    rubbing.oneGone(target->position());
    // The spot must be transparent before the check below, which counts it among those gone. For
    // the last spot both oneGone and bothGone run, in that order.
    target->setOpacity(0);
    if (std::ranges::all_of(rubbing.targets, gone)) {
      dragging.reset();
      rubbing.bothGone(target->position());
    }
  }
}

// These call copies of the steps, because a step may end its own drag or make the next offer.

void ToolCycle::touchBegan() {
  if (touchLock || !offer || !touchedAt(offer->thing, offer->armed)) return;
  take(offer->thing, offer->taken);
  Step(offer->touched)();
}

void ToolCycle::touchMoved() {
  if (!dragging) return;
  carried(dragging->tool)->setPosition(touchPoint);
  Step(dragging->moved)();
}

void ToolCycle::touchEnded() {
  if (!dragging) return;
  // The drag is moved out first, so no further movement reaches it on the way home. What was
  // hidden reappears only on arrival, just before the new offer.
  const Drag drag = *std::exchange(dragging, std::nullopt);
  loopSound.stop();
  drag.tool.letGo();
  Sprite* tool = carried(drag.tool);
  tool->run(tool == heldTool ? flyHome(drag.tool.thumb) : moveTo(drag.home, 0.5), [drag] {
    if (drag.tool.hiddenWhileOut) drag.tool.hiddenWhileOut->show();
    drag.offerAgain();
  });
}

}  // namespace game::care
