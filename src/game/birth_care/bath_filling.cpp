// Getting the bath ready: the taps, the mop, the toys, the bubble bath and its bubbles.

#include <algorithm>

#include "engine/random.h"
#include "game/birth_care/bath_view.h"

namespace game {

// Starts the sound loop, the jet and one full turn of the handle. The water runs on until the
// caller's follow-up calls stopWater.
void BathView::turnTap(Sprite* tap, int taken) {
  audio().play("button_touch.mp3");
  take(tap, taken);
  loopSound.start("tap_water_sound.mp3");
  room.tapWater->restart();
  tap->run(rotateBy(360, 1));
}

void BathView::stopWater() {
  room.tapWater->stop();
  loopSound.stop();
  chimeAndPraise();
}

// The armed opacity tells the turns apart: touchBegan answers kArmed on the cold tap with
// runColdTap, and kArmedAgain with runColdTapAgain.
void BathView::offerNextTap(Sprite* tap, int armed) {
  tapHintAfter(0.5, tap->position() + kBesideIt);
  unlockAfter(0.5);
  tap->run(fadeTo(armed, 0.5));
}

void BathView::runColdTap() {
  turnTap(room.coldTap, kTaken);
  // Both water layers start clear and at half size. Only the top one carries the follow-up, so
  // that it happens once.
  const Action rise = together(moveBy({0, 100}, 4), fadeIn(4), scaleTo(1, 4));
  room.tubWater->run(rise);
  room.tubWaterTop->run(rise, [this] {
    stopWater();
    room.babySkeleton->setAnimation("cold_expretion2", Play::Loop);
    offerNextTap(room.hotTap, kArmed);
  });
}

void BathView::runHotTap() {
  turnTap(room.hotTap, kTaken);
  // The level stays as it is; the water layer just serves as a clock for the four seconds.
  room.tubWaterTop->run(delay(4), [this] {
    stopWater();
    room.babySkeleton->setAnimation("hot_expretion", Play::Loop);
    after(0.1, &GuidedScene::cry);
    offerNextTap(room.coldTap, kArmedAgain);
  });
}

void BathView::runColdTapAgain() {
  turnTap(room.coldTap, kTakenAgain);
  room.tubWaterTop->run(delay(2), [this] {
    stopWater();
    cheer();
    // The mop waits at x 1576, so this brings it to 676; mop() sends it back by the same 900.
    room.mopThumb->run(delay(0.5), moveBy({-900, 0}, 0.5, Ease::BackOut), [this] { startMop(); });
  });
}

void BathView::startMop() {
  dragHintAfter(0.5, room.mopThumb->position() + kBesideIt, firstWetPuddle()->position() + kBesideIt);
  unlockAfter(0.5);
  room.mopThumb->run(fadeTo(kArmed, 0.5));
}

// A puddle is wet until mop() sets its opacity to zero. Gives null once all are dry.
Sprite* BathView::firstWetPuddle() const {
  const auto wet = std::ranges::find_if(room.puddle, &Node::opacity);
  return wet == room.puddle.end() ? nullptr : *wet;
}

void BathView::mop() {
  for (Sprite* water : room.puddle) {
    if (!toolTouches(water) || !rub(water, Rub::Down, "brush.mp3")) continue;
    loopSound.stop();
    stepPraise(water->position());
    water->setOpacity(0);
  }
  if (firstWetPuddle()) return;
  // Ends the drag before the mop flies home, so that further moves and the lifting of the finger
  // do nothing.
  endDrag();
  cheer();
  audio().play("coloring_selected.mp3");
  heldTool->run(
      putAway(room.mopThumb, sequence(delay(0.5), moveBy({900, 0}, 0.5, Ease::BackOut), [this] { startToys(); })));
}

void BathView::startToys() {
  for (Sprite* thumb : room.toyThumb) thumb->setOpacity(kArmed);
  room.toyTable->run(moveBy({0, 500}, 0.5), [this] { offerNextToy(); });
}

// Offers the first toy whose thumb is still kArmed. It runs again after each landing and each toy
// let go early, and moves on to the bubble bath when none is left.
void BathView::offerNextToy() {
  for (int toy = 0; toy < 4; ++toy) {
    if (room.toyThumb[toy]->opacity() == kArmed) return offerDrag(room.toyThumb[toy], room.tubToy[toy]);
  }
  cheer();
  room.toyTable->run(moveBy({0, -500}, 0.5), [this] { startSoapLiquid(); });
}

void BathView::dropToy() {
  const Tool toy = toolOf(BathStage::Toys);
  endDrag();
  heldTool->run(flyHome(toy.target), [=, this] {
    if (currentToy == 1) audio().play("duck.mp3");
    // Must come before offerNextToy, which would otherwise offer the same toy again.
    toy.thumb->setOpacity(kTaken);
    toy.target->show();
    stepPraise(toy.target->position());
    offerNextToy();
  });
}

void BathView::startSoapLiquid() {
  dropTarget->setPosition({577, 522});
  growIn(BathStage::SoapLiquid);
}

void BathView::pourSoapLiquid() {
  // The drops are children of the bottle, so their turn of 60 cancels its tilt of -60.
  constexpr Pour kSoapLiquid{.picture = "bubble_soap_liq_use.png",
                             .firstDrop = {0, 100},
                             .laterDrops = {-10, 100},
                             .fall = {-90, -50},
                             .dropRotation = 60};
  const auto startBubbles = [this] { every(1, &BathView::random_come); };
  endDrag();
  // The half-second shrink runs on the thumb and not in this sequence, so the unlocking waits 0.6
  // seconds for it.
  heldTool->run(moveTo(dropTarget->position(), 0.5), rotateTo(-60, 0.3), pour(kSoapLiquid, room.tubFoam), startBubbles,
                rotateTo(0, 0.3), showPicture("bubble_soap_liq.png"), shrinkAway(room.soapLiquidThumb),
                [this] { unlockAfter(0.6); });
}

void BathView::random_come() {
  const double x = randomInt(106, 683);
  Sprite* bathBubble = createSprite(bathBubbles, "bubble.png", {x, 398});
  bathBubble->run(pulse(0.8, 1, 0.2));
  bathBubble->run(moveTo({x, 1500}, 4), removeSelf());
}

void BathView::popBubbles() {
  for (const auto& bathBubble : bathBubbles->children()) {
    if (!bathBubble->visible() || !touched(bathBubble.get())) continue;
    audio().play("bubble_pop.mp3");
    bathBubble->remove();
    // Leaves the loop at once, because endBubbles removes the very children it walks over.
    if (++bubblesPopped == 10) return endBubbles();
  }
}

void BathView::endBubbles() {
  // Timers are told apart by object and member function, so this must name the callback that
  // pourSoapLiquid gave to every.
  cancel(&BathView::random_come);
  for (const auto& bathBubble : bathBubbles->children()) bathBubble->remove();
  startShampoo();
}

}  // namespace game
