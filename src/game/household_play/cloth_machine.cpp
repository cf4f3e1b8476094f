/*
 * Runs the washing machine and its powder as a chain of timed actions. A full drum has the door
 * shut and the powder box brought; a tap on the box pours and later enables the start button; a
 * tap on that button spins the drum until endWash opens the door and hands back to the scene.
 * Opacity lets each tap through only in its turn, and the same sprites serve both loads.
 */
#include "game/household_play/cloth_machine.h"

#include "game/household_play/cloth_clean_view.h"

namespace game {
namespace {

constexpr Point kPowderPark{-900, 874};

}  // namespace

ClothMachine::ClothMachine(ClothCleanView& laundry) : scene(laundry) {
  createSprite(&scene, "ClothCleanView_BG.png", kScreenCentre);
  machineLayer = scene.add<Layer>();
  createSprite(machineLayer, "ClothCleanView_Machine.png", {232, 638});
  drumWater = createSprite(machineLayer, "ClothCleanView_MachineWater.png", {238, 616}, {.z = 1, .visible = false});
  doorClosed = createSprite(machineLayer, "ClothCleanView_MachineDor1.png", {234, 606}, {.z = 1});
  doorOpen = createSprite(machineLayer, "ClothCleanView_MachineDor2.png", {106, 602}, {.z = 1, .visible = false});
  powderDrawer = createSprite(machineLayer, "ClothCleanView_MachineBox.png", {126, 750}, {.visible = false});
  startButton = createSprite(machineLayer, "ClothCleanView_MachineButton.png", {332, 768}, {.opacity = kUsed});
  powderBox = createSprite(&scene, "ClothCleanView_Powder.png", kPowderPark, {.z = 1});
  powderPour = createSprite(&scene, "ClothCleanView_PowderAnim1.png", {124, 802}, {.z = 1, .visible = false});
  doorTarget = createMarker(&scene, doorClosed->position());
}

void ClothMachine::openDoor() {
  doorClosed->hide();
  doorOpen->show();
}

void ClothMachine::shutDoorSoon() {
  doorClosed->run(delay(0.3), appear());
  doorOpen->run(delay(0.3), vanish());
}

void ClothMachine::fill(const ClothRow& drumCloths) {
  // The earlier load's clothes are dropped from the list here. The water joins it so that it turns
  // and stops with the clothes.
  spinning.assign(drumCloths.begin(), drumCloths.end());
  spinning.push_back(drumWater);
  shutDoorSoon();
  drumWater->run(delay(0.3), appear());
  audio().play("Door_Open_1.mp3");
  // The box can be tapped at once, while its hint waits until it has arrived, after 1 + 0.7 = 1.7
  // seconds.
  powderBox->setOpacity(kAvailable);
  powderBox->run(delay(1), moveTo({164, 874}, 0.7), scene.showHint(LaundryStage::Powder));
  powderDrawer->show();
}

void ClothMachine::press() {
  if (scene.touchedAt(startButton, kAvailable)) startWash();
  if (scene.touchedAt(powderBox, kAvailable)) pourPowder();
}

void ClothMachine::pourPowder() {
  scene.hint->HideHand();
  audio().play("washing_powder.mp3");
  audio().play("tap button.mp3");
  powderBox->setOpacity(kUsed);
  powderBox->setRotation(-90);
  powderPour->show();
  powderPour->run(repeat(6, animate({"ClothCleanView_PowderAnim2.png", "ClothCleanView_PowderAnim1.png"}, 0.2)));
  const auto putAway = [this] {
    powderPour->hide();
    powderDrawer->hide();
  };
  // The box is upright at 3.2 seconds, when the stream and the drawer go, and parked at 4.2; the
  // start button wakes at 4.
  powderBox->run(delay(3), rotateTo(0, 0.2), putAway, moveTo(kPowderPark, 1));
  startButton->run(delay(4), fadeTo(kAvailable, 0), scene.showHint(LaundryStage::Wash));
}

void ClothMachine::startWash() {
  scene.hint->HideHand();
  loopSoundId = audio().play("washing-machine-3.mp3");
  audio().play("tap button.mp3");
  startButton->setOpacity(kUsed);
  startButton->setRotation(90);
  for (Sprite* sprite : spinning) sprite->run(forever(rotateBy(-360, 0.5)));
  // The button turns back at 6 seconds and the wash ends at 6.2, after some twelve turns of the
  // drum.
  startButton->run(delay(6), rotateTo(0, 0.2), [this] { endWash(); });
}

void ClothMachine::endWash() {
  for (Sprite* sprite : spinning) {
    // The turning has no end of its own and may be caught at any angle.
    sprite->stopActions();
    sprite->setRotation(0);
  }
  drumWater->hide();
  audio().stop(loopSoundId);
  openDoor();
  scene.loadIsClean();
}

}  // namespace game
