/*
 * Plays the birth as two timed runs, started by one tap on the armed curtain. The curtain's own
 * run closes it, waits and opens it again; on closing, it starts the clock's run, which ticks and
 * then swaps the sprites for the birth. The hospital script must call offerCurtain() first, since
 * a tap counts only at the armed opacity.
 */
#include "game/birth_care/born_delivery.h"

namespace game::born {

void Delivery::offerCurtain() {
  scene.tapHintAfter(0.2, {738, 570.6});
  ward.curtain->setOpacity(kArmed);
}

void Delivery::touchBegan() {
  if (!scene.touchedAt(ward.curtain, kArmed)) return;
  scene.hideHint();
  scene.cancel(&BornView::Scallhandpointer);  // no later step would end a hint that is still to come
  // Leaving the armed opacity also makes further taps on the curtain fail the test above.
  ward.curtain->setOpacity(kTaken);
  scene.loopSound.start("curtain_effect_sound.mp3");
  const auto closed = [this] { curtainClosed(); };
  const auto opened = [this] { scene.after(0.1, &BornView::end_particle); };
  ward.curtain->run(moveTo({502.8, 512.9}, 2), closed, delay(4), moveTo(Ward::kCurtainOpen, 2), opened);
}

void Delivery::curtainClosed() {
  scene.loopSound.stop();
  ward.blanket->setPicture("blanket_2.png");
  const auto tick = [this] {
    tickSoundId = audio().play("Ruq-clock-tick.mp3");
    ward.clockSweepHand->run(rotateBy(360, 4));
  };
  const auto born = [this] { birth(); };
  ward.clock->run(scaleTo(1, 0.5, Ease::BackOut), tick, delay(4), born, scaleTo(0, 0.5, Ease::BackIn));
}

void Delivery::birth() {
  audio().stop(tickSoundId);
  ward.cot->show();
  ward.leftHand->hide();
  ward.leftHandAfterBirth->show();
}

}  // namespace game::born
