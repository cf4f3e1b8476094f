/*
 * Runs the cycle that all tools share: a touch on an armed thumb picks it up, moves carry it and
 * call its contact step, and a release sends it home. When the work is complete, the done step
 * gives praise, slides the old thumb off and brings in the next stage's tool. The current Tool
 * supplies the variable parts, and dragFlag decides whether moves and releases count. Opacity
 * doubles as state, since a touch is accepted only at a matching code.
 */
#include "game/spa_shop/spa_view.h"

namespace game {
namespace {

constexpr Point kHintEnd{-20, 0};

}  // namespace

SpaView::SpaView() : ToolScene(3, "okicon.plist") {
  silentPraises = 1;
  addHeldTool();
  addHintHand();
  addFrameButtons({{54, 946.2}, {154, 946.2}, Point{268.4, 946.2}});
  nextButton->setZ(10);

  tool = toolFor(spaStage);
  bringThumbsIn(0);
  unlockAfter(0.7);
}

void SpaView::touchBegan() {
  if (touchLock) return;
  // Comes first because several thumbs lie on the table here, while tool.thumb is just one of
  // them.
  if (spaStage == SpaStage::UMaskChoice) {
    chooseHairMask();
  } else if (touchedAt(tool.thumb, tool.codes.armed)) {
    pick();
  } else if (touchedAt(heldTool, kArmedAgain)) {
    squeezeFaceCream();
  } else if (touchedAt(heldTool, kArmed)) {
    squeezeHairCream();
  }
}

void SpaView::pick() {
  audio().play("button_touch.mp3");
  if (tool.soundsFromPick) loopSound.start(tool.sound);
  take(tool.thumb, tool.codes.taken);
  // Saved before the picture can change to leftOnTable, so that the full bowl or jar can be
  // restored later.
  thumbPicture = tool.thumb->picture();
  if (tool.leftOnTable.empty()) {
    tool.thumb->hide();
  } else {
    tool.thumb->setPicture(tool.leftOnTable);
  }
  hold(tool.inHand, tool.probe);
  dragFlag = true;
  if (tool.spray) startSpray(*tool.spray);
  if (tool.picked) (this->*tool.picked)();
}

void SpaView::touchMoved() {
  if (!dragFlag) return;
  carry();
  if (tool.wetsFace) wetFace();
  // Stays the last statement, as the contact step may finish the stage and replace `tool`.
  if (!tool.target || toolTouches(tool.target)) (this->*tool.contact)();
}

void SpaView::touchEnded() {
  // After a completed stage putDown has cleared the flag, so lifting the finger does not send the
  // tool home again.
  if (!dragFlag) return;
  audio().play("return_tool.mp3");
  putDown();
  (this->*tool.released)();
  returnHome([this] {
    tool.thumb->setPicture(thumbPicture);
    tool.thumb->show();
    tool.thumb->setOpacity(tool.codes.armed);
  });
  unlockAfter(0.8);
  hintAfter(0.6, thumbs().front(), hintTarget());
}

void SpaView::rubTarget() {
  if (!rub(tool.target, tool.direction, tool.sound)) return;
  tool.target->setOpacity(tool.direction == Rub::Up ? 255 : 0);
  (this->*tool.done)();
}

void SpaView::finishStage() {
  putDown();
  stopSpray();
  stepPraise(tool.praiseAt->position());
  handOver();
}

void SpaView::putDown() {
  loopSound.stop();
  dragFlag = false;
}

void SpaView::returnHome(Action then) {
  heldTool->run(flyHome(tool.thumb), std::move(then));
}

void SpaView::handOver() {
  // Thumb and picture are copied because toolSwap replaces `tool` while the old one is still
  // flying.
  returnHome([thumb = tool.thumb, picture = thumbPicture] {
    thumb->setPicture(picture);
    thumb->show();
  });
  toolSwap(0.7);
  unlockAfter(1.8);
}

// The order matters: thumbs() gives the old thumbs before nextStage and the new ones after it.
// Both slides use the same wait, so they overlap.
void SpaView::toolSwap(double wait) {
  sendThumbsOff(wait);
  nextStage();
  bringThumbsIn(wait);
}

void SpaView::sendThumbsOff(double wait) {
  for (Sprite* thumb : thumbs()) thumb->run(delay(wait), moveBy(SpaRoom::kOffTable, 0.5, Ease::BackIn));
}

void SpaView::nextStage() {
  spaStage = SpaStage(int(spaStage) + 1);
  tool = toolFor(spaStage);
  useCount = 0;
}

void SpaView::bringThumbsIn(double wait) {
  for (Sprite* thumb : thumbs()) {
    thumb->run(delay(wait), moveBy(-SpaRoom::kOffTable, 0.5, Ease::BackOut), fadeTo(kAvailable, 0.2),
               [this] { hintAfter(0.2, thumbs().front(), tool.arrivalHintAt ? tool.arrivalHintAt : hintTarget()); });
  }
}

std::vector<Sprite*> SpaView::thumbs() const {
  return spaStage == SpaStage::UMaskChoice ? room.tool9Thumbs : std::vector{tool.thumb};
}

void SpaView::hintAfter(double seconds, const Node* from, const Node* to) {
  dragHintAfter(seconds, from->position() + kBesideIt, to->position() + kHintEnd);
}

}  // namespace game
