#include "game/shell/tool_scene.h"

namespace game {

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
  touchLock = true;
  thumb->setOpacity(taken);
}

void ToolScene::hold(const std::string& picture) {
  heldTool->setPicture(picture);
  heldTool->setPosition(touchPoint);
}

Action ToolScene::flyHome(const Node* thumb, Point park) const {
  return sequence(moveTo(positionOf(thumb), 0.5), place(park));
}

bool ToolScene::rub(Node* target, Rub direction, const std::string& workSound) {
  const int movesLeft = direction == Rub::Up ? 250 - target->opacity() : target->opacity() - 10;
  if (movesLeft < 0) return false;
  loopSound.start(workSound);
  target->setOpacity(target->opacity() + (direction == Rub::Up ? 1 : -1));
  return movesLeft <= 1;
}

void ToolScene::sparkle(Point at) {
  add<ParticleEffect>(at, {.z = 10}, sparkleEffect, 0.5);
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
