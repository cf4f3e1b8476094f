/*
 * Moves one tool sprite with the finger and counts rubbing in the target's own opacity, so no
 * separate progress is stored. addHeldTool has to run first, because holding, carrying and
 * spraying use the sprite and probe it makes. A probe, when given, replaces the tool's whole box
 * in the contact test.
 */
#include "game/shell/tool_scene.h"

namespace game {
namespace {

/// No drop or puff of any spray lives longer.
constexpr double kLongestSprayLife = 2;

}  // namespace

void ToolScene::addHeldTool(double probeScale) {
  heldTool = add<Sprite>();
  contactProbe = createMarker(this, {}, probeScale);
}

void ToolScene::offerDrag(Node* thumb, const Node* target, int armed) {
  dragHintAfter(0.2, positionOf(thumb) + kBesideIt, positionOf(target) + kBesideIt);
  unlockAfter(0.2);
  thumb->setOpacity(armed);
}

void ToolScene::offerTap(Node* thumb, int armed) {
  tapHintAfter(0.2, positionOf(thumb) + kBesideIt);
  unlockAfter(0.2);
  thumb->setOpacity(armed);
}

void ToolScene::take(Node* thumb, int taken) {
  hideHint();
  cancel(&GuidedScene::callhandpointer);
  touchLock = true;
  thumb->setOpacity(taken);
}

void ToolScene::hold(const std::string& picture, Probe probe, Point anchor) {
  heldTool->setPicture(picture);
  heldTool->setAnchor(anchor);
  heldProbe = probe;
  carry();
}

void ToolScene::carry() {
  heldTool->setPosition(touchPoint);
  if (heldProbe) contactProbe->setPosition(touchPoint + *heldProbe);
}

bool ToolScene::toolTouches(const Node* target) const {
  return target->overlaps(heldProbe ? contactProbe : heldTool);
}

Action ToolScene::flyHome(const Node* thumb) const {
  return sequence(moveTo(positionOf(thumb), 0.5), place(kToolPark));
}

// True comes back when movesLeft is 1 or 0. Rubbing up at 249 leaves 1, sets 250 and returns true;
// at 251 it is -1, so false returns before the sound or the opacity changes.
bool ToolScene::rub(Node* target, Rub direction, const std::string& workSound) {
  const int movesLeft = direction == Rub::Up ? 250 - target->opacity() : target->opacity() - 10;
  if (movesLeft < 0) return false;
  loopSound.start(workSound);
  target->setOpacity(target->opacity() + (direction == Rub::Up ? 1 : -1));
  return movesLeft <= 1;
}

void ToolScene::startSpray(const Spray& spray) {
  stopSpray();
  toolParticle = heldTool->add<ParticleEffect>(spray.nozzle, spray.look, spray.file);
  toolParticle->setColour(spray.colour);
}

void ToolScene::stopSpray() {
  if (!toolParticle) return;
  toolParticle->stop();
  toolParticle->run(delay(kLongestSprayLife), removeSelf());
  // Cleared at once, though the old emitter stays on the tool for 2 s: a new spray can start
  // meanwhile, and a second stop does nothing.
  toolParticle = nullptr;
}

void ToolScene::sparkle(Point at, const std::string& file) {
  add<ParticleEffect>(at, {.z = 10}, file, 0.5);
}

void ToolScene::chimeAndPraise() {
  audio().play("coloring_selected.mp3");
  praiseAfter(0.1);
}

void ToolScene::stepPraise(Point at) {
  sparkle(at);
  chimeAndPraise();
}

}  // namespace game
