// What all the ward's tools have in common: the pick-up, the hit, the let-go and the change of tool.

#include "game/birth_care/born_hospital.h"

namespace game::born {

// The marker starts at the first step's spot and is moved by nextStep() afterwards. Nothing is
// armed until the trolley has slid in.
Hospital::Hospital(BornView& view) : scene(view), ward(&view) {
  scene.addHeldTool(2);
  dropTarget = createMarker(&scene, step().spot, 2);
  ward.toolPanel->run(moveBy(Ward::kSlideIn, 0.5, Ease::BackOut), [this] { arm(); });
}

// For the pills the thumb is the whole tray, but only one pill leaves it. pillIndex counts from 1,
// hence the minus one.
Sprite* Hospital::taken() const {
  return current == HospitalStage::Pills ? ward.pills[pillIndex - 1] : thumb();
}

void Hospital::arm() {
  scene.offerDrag(thumb(), dropTarget, step().armed);
}

void Hospital::touchBegan() {
  // The curtain must be tested first: it has no row in the step table, so step() may not be called
  // in that stage.
  if (current == HospitalStage::Curtain) {
    delivery.touchBegan();
  } else if (scene.touchedAt(thumb(), step().armed)) {
    pickUp();
  }
}

void Hospital::pickUp() {
  audio().play("button_touch.mp3");
  scene.hideHint();
  thumb()->setOpacity(kTaken);
  taken()->hide();
  scene.hold(step().inHand ? step().inHand : taken()->picture(), step().probe, step().anchor);
  scene.heldTool->setRotation(step().rotation);
  // The last pill shrank the held tool to 0, so the scale is set anew at each pick-up.
  scene.heldTool->setScale(1);
  dragging = true;
}

void Hospital::touchMoved() {
  if (!dragging) return;
  scene.carry();
  if (!scene.toolTouches(dropTarget)) return;
  // Cleared at the hit, so that neither a further move nor lifting the finger can disturb the tool
  // while it works.
  dragging = false;
  // The step's function is called at once, while the action it returns waits for the 0.5 s move.
  // Anything it starts directly must therefore allow for that half second itself.
  scene.heldTool->run(moveTo(step().snap, 0.5), (this->*step().use)());
}

void Hospital::touchEnded() {
  if (!std::exchange(dragging, false)) return;
  scene.heldTool->run(scene.flyHome(thumb()), [this] {
    taken()->show();
    scene.hintHand->show();
    arm();
  });
}

Action Hospital::backAndThen(void (Hospital::*closing)()) {
  return sequence(scene.flyHome(thumb()), [this, closing] { (this->*closing)(); });
}

// Relies on the order of the enum. It must not be used to leave Ultrasound, because the next
// value, Curtain, has no spot to look up; handOverToCurtain() sets that stage directly.
void Hospital::nextStep() {
  current = HospitalStage(int(current) + 1);
  dropTarget->setPosition(step().spot);
}

void Hospital::toolSwap() {
  const auto bringNextTool = [this] {
    nextStep();
    thumb()->show();
    ward.vial->setVisible(current == HospitalStage::InjectionFill);
  };
  sendTrolleyAway(sequence(bringNextTool, delay(0.2), moveBy(Ward::kSlideIn, 0.5, Ease::BackOut), [this] { arm(); }));
}

void Hospital::handOverToCurtain() {
  sendTrolleyAway([this] {
    current = HospitalStage::Curtain;
    delivery.offerCurtain();
  });
}

// The thumb comes back so that it rides away with the trolley, and is hidden once the trolley is
// out. That has to happen before `then`, which may change the stage and with it what thumb()
// means.
void Hospital::sendTrolleyAway(Action then) {
  thumb()->show();
  const auto clear = [this] { thumb()->hide(); };
  ward.toolPanel->run(delay(0.4), moveBy(-Ward::kSlideIn, 0.5), clear, std::move(then));
}

Action Hospital::praiseAt(Point at) {
  return [this, at] { scene.stepPraise(at); };
}

Action Hospital::praiseAtTarget() {
  return [this] {
    scene.sparkle(dropTarget->position(), "Back_Level_Button.plist");
    scene.chimeAndPraise();
  };
}

Action Hospital::startLoop(const char* sound) {
  return [this, sound] { scene.loopSound.start(sound); };
}

Action Hospital::stopLoop() {
  return [this] { scene.loopSound.stop(); };
}

void Hospital::loopThenHush(const char* sound, double seconds) {
  const auto start = [sound] { audio().loop(sound); };
  scene.run(delay(0.5), start, delay(seconds), [] { audio().stopAllEffects(); });
}

}  // namespace game::born
