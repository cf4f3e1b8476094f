/*
 * Holds the steps of tools that do more than rub a target. The touch cycle calls most of them
 * through the pointers in the current Tool, and they lead to the next stage through finishStage,
 * handOver or toolSwap. The cream tubes leave the drag: the tube flies to a spot, is armed there,
 * and each tap on it shows one blob until useCount reaches the number of blobs. Since nextStage
 * replaces `tool`, whatever a delayed step needs from the old one must be used or copied before
 * that.
 */
#include <array>

#include "game/spa_shop/spa_view.h"

namespace game {
namespace {

constexpr int kSteamMoves = 120;
constexpr Spray kPuff{"Vimmo_spray.plist", {28, 129}};
/// Where a tube lies for each of its dollops.
constexpr std::array<Point, 3> kFaceTubeSpots{{{328.8, 465.1}, {570, 468.7}, {454.8, 731.9}}};
constexpr std::array<Point, 4> kHairTubeSpots{{{175.2, 753.6}, {135.6, 613}, {283.2, 678.8}, {261.6, 583.2}}};

void setOpacityOf(const std::vector<Sprite*>& sprites, int opacity) {
  for (Sprite* sprite : sprites) sprite->setOpacity(opacity);
}

void shiftOpacity(Node* node, int by) {
  node->setOpacity(node->opacity() + by);
}

}  // namespace

// Runs at every move of the drag, whether or not the mask is touched. Drops that the water misses
// are shown by finishRinsing.
void SpaView::wetFace() {
  for (Sprite* drop : room.waterDrops) {
    if (toolTouches(drop)) drop->show();
  }
}

// rubTarget has just set the mask to 0, and the towel rubs down as well, so the mask needs its
// full 255 back.
void SpaView::finishRinsing() {
  // The unseen mask goes on to count the towel's moves.
  tool.target->setOpacity(255);
  tool.target->hide();
  for (Sprite* drop : room.waterDrops) drop->show();
  finishStage();
}

void SpaView::finishDrying() {
  for (Sprite* drop : room.waterDrops) drop->hide();
  finishStage();
}

void SpaView::steamFace() {
  loopSound.start(tool.sound);
  // Moves add up over several drags, because only nextStage resets the count: 50 moves, a release
  // and 70 more finish the stage.
  if (++useCount == kSteamMoves) finishStage();
}

// Ending the drag first makes the later lift of the finger a no-op in touchEnded, so the tube is
// not sent home twice.
void SpaView::openCloseUp() {
  putDown();
  heldTool->run(
      moveTo(room.faceMask2->position(), 0.5),
      [this] { room.faceZoomLayer->run(sound("popup_open.mp3"), scaleTo(1, 0.5, Ease::BackOut)); }, delay(0.2),
      flyHome(tool.thumb), [this] { offerFaceCreamAgain(); });
}

// Changes the current tool instead of moving to another stage. The separate codes let touchBegan
// tell this tube, which leads to squeezeFaceCream, from the hair tube armed with kArmed. The next
// nextStage drops these changes.
void SpaView::offerFaceCreamAgain() {
  chimeAndPraise();
  tool.codes = {kArmedAgain, kTakenAgain};
  tool.target = room.faceCreamBlobs[0];
  tool.contact = &SpaView::layFaceCream;
  tool.thumb->show();
  tool.thumb->setOpacity(tool.codes.armed);
  hintAfter(0.2, tool.thumb, tool.target);
  unlockAfter(0.5);
}

void SpaView::layFaceCream() {
  putDown();
  layTube(0, kFaceTubeSpots[0], kArmedAgain);
}

void SpaView::squeezeFaceCream() {
  // squeezeTube has already raised useCount, so it is the index of the next spot: 1 after the
  // first tap. The last tap returns true and reads no spot, so the list of spots must be at least
  // as long as the list of blobs.
  if (!squeezeTube(room.faceCreamBlobs, kTakenAgain)) return layTube(0.2, kFaceTubeSpots[useCount], kArmedAgain);
  heldTool->run(delay(0.2), flyHome(tool.thumb), [this] {
    stepPraise(tool.praiseAt->position());
    toolSwap(0.7);
    unlockAfter(1.9);
  });
}

// Each contact fades the blobs by one step, but only rub on the target decides when the stage is
// over. The end values are then set outright, whatever the blobs had reached. faceMask3 gets 255
// because the next shower rubs it down.
void SpaView::rollCreamIn() {
  heldTool->run(animate({"Roller_1.png", "Roller_2.png"}, 0.2));
  for (Sprite* blob : room.faceCreamBlobs) shiftOpacity(blob, -1);
  if (!rub(tool.target, Rub::Up, tool.sound)) return;
  putDown();
  chimeAndPraise();
  setOpacityOf(room.faceCreamBlobs, 0);
  room.faceMask3->setOpacity(255);
  room.faceZoomLayer->run(sound("popup_close.mp3"), scaleTo(0, 0.5, Ease::BackIn),
                          [this] { sparkle(room.faceMask1->position()); });
  handOver();
}

void SpaView::layHairCream() {
  putDown();
  layTube(0, kHairTubeSpots[0], kArmed);
}

void SpaView::squeezeHairCream() {
  if (!squeezeTube(room.hairCreamBlobs, kTaken)) return layTube(0.2, kHairTubeSpots[useCount], kArmed);
  stepPraise(tool.praiseAt->position());
  // Names the thumb through the room, because nextStage below makes tool.thumb the hand before the
  // tube is home.
  returnHome([this] { room.tool8Thumb->show(); });
  // Must come before nextStage, since thumbs() reads the current stage and tool.
  sendThumbsOff(0.7);
  nextStage();
  bringHandIn();
}

// Stands in for bringThumbsIn, which would leave the thumb at kAvailable. The hand's record
// expects kArmed, and a touch is compared with that code.
void SpaView::bringHandIn() {
  tool.thumb->run(delay(0.7), moveBy(-SpaRoom::kOffTable, 0.5, Ease::BackIn), [this] {
    tool.thumb->setOpacity(tool.codes.armed);
    dragHintAfter(0.2, tool.thumb->position() + kBesideIt, hintTarget()->position() + kBesideIt);
    unlockAfter(0.5);
  });
}

void SpaView::rubHair() {
  for (Sprite* touchedBlob : room.hairCreamBlobs) {
    if (!toolTouches(touchedBlob)) continue;
    const bool rubbedIn = rub(touchedBlob, Rub::Down, tool.sound);
    // All blobs take the opacity of the one just rubbed, so they share one progress: if it is at
    // 200, the others become 200 too, and rubbing can go on at any of them.
    setOpacityOf(room.hairCreamBlobs, touchedBlob->opacity());
    shiftOpacity(room.hairCreamSpread, 1);
    if (rubbedIn) return finishHairRub();
  }
}

// The tool is changed only after the flight home, so the delayed step can still use tool.thumb for
// the hand.
void SpaView::finishHairRub() {
  putDown();
  stepPraise(tool.praiseAt->position());
  setOpacityOf(room.hairCreamBlobs, 0);
  room.hairCreamSpread->setOpacity(255);
  returnHome([this] {
    tool.thumb->show();
    toolSwap(0);
    unlockAfter(1);
  });
}

// The record must be rebuilt before pick, which reads thumb, picture and target from it. All hair
// masks are cleared first, so a half-applied earlier choice does not stay under the new one.
void SpaView::chooseHairMask() {
  for (int number = 1; number <= 3; ++number) {
    if (!touchedAt(room.tool9Thumbs[number - 1], kAvailable)) continue;
    tool9Choice = number;
    tool = toolFor(spaStage);
    setOpacityOf(room.hairMasks, 0);
    pick();
  }
}

void SpaView::dryHair() {
  shiftOpacity(room.hairMasks[tool9Choice - 1], -1);
  rubTarget();
}

// handOver copies thumbPicture for the returning thumb, so it has to be replaced before
// finishStage.
void SpaView::finishTummyCream() {
  // The jar leaves without its spoon.
  thumbPicture = tool.leftOnTable;
  finishStage();
}

void SpaView::startPuffing() {
  heldTool->stopActions();
  heldTool->run(forever(animate({"Spa_UseT12.png", "Spa_UseT121.png"}, 0.3)));
  // The background sprite serves as the timer for the puffs, one every 0.3 seconds, apart from the
  // held tool's own actions.
  room.spaBackground->run(forever(delay(0.3), [this] { startSpray(kPuff); }));
}

void SpaView::stopPuffing() {
  room.spaBackground->stopActions();
  room.spaBackground->run(delay(0.3), [this] { stopSpray(); });
}

// The drag is over, so touchEnded will not call stopPuffing; the timer and the spray are stopped
// here. The stage does not advance, which keeps tool.thumb valid for the flight home.
void SpaView::finishTattoo() {
  putDown();
  room.spaBackground->stopActions();
  stopSpray();
  stepPraise(tool.praiseAt->position());
  returnHome([this] { tool.thumb->show(); });
  sendThumbsOff(0.7);
  after(1.4, &GuidedScene::end_particle);
}

// The tube itself becomes the thing to tap, so the hint starts and ends at it. The armed code
// decides which squeeze method touchBegan calls.
void SpaView::layTube(double wait, Point at, int armed) {
  heldTool->run(delay(wait), moveTo(at, 0.5), [this, armed] {
    heldTool->setOpacity(armed);
    hintAfter(0.2, heldTool, heldTool);
    unlockAfter(0.5);
  });
}

/// Tells whether that was the last dollop.
bool SpaView::squeezeTube(const std::vector<Sprite*>& blobs, int taken) {
  audio().play("button_touch.mp3");
  take(heldTool, taken);
  audio().play("Jy_TubeSfx.mp3");
  blobs[useCount]->show();
  return ++useCount == std::ssize(blobs);
}

}  // namespace game
