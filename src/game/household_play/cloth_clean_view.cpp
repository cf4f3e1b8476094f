#include "game/household_play/cloth_clean_view.h"

#include <algorithm>

#include "game/household_play/cloth_dry_view.h"

namespace game {
namespace {

constexpr Point kPowderPark{-900, 874};
constexpr double kInDrumScale = 0.6;
constexpr int kCarriedZ = 4;

/// The index of the first cloth in that state, if there is one.
std::optional<int> firstAt(const ClothRow& row, int state) {
  const auto found = std::ranges::find(row, state, &Node::opacity);
  return found == row.end() ? std::nullopt : std::optional(int(found - row.begin()));
}

}  // namespace

ClothCleanView::ClothCleanView() : HouseholdScene(ClothClean_Hint) {
  createSprite(this, "ClothCleanView_BG.png", kScreenCentre);
  addMachine();
  addLoad(kWhiteLoad);
  addLoad(kColourLoad);
  powderBox = createSprite(this, "ClothCleanView_Powder.png", kPowderPark, {.z = 1});
  powderPour = createSprite(this, "ClothCleanView_PowderAnim1.png", {124, 802}, {.z = 1, .visible = false});
  doorTarget = createMarker(this, doorClosed->position());
  startLoad(loads.front());
  ShowHint(LaundryStage::LoadIn);
  addFrame();
}

void ClothCleanView::addMachine() {
  machineLayer = add<Layer>();
  createSprite(machineLayer, "ClothCleanView_Machine.png", {232, 638});
  drumWater = createSprite(machineLayer, "ClothCleanView_MachineWater.png", {238, 616}, {.z = 1, .visible = false});
  doorClosed = createSprite(machineLayer, "ClothCleanView_MachineDor1.png", {234, 606}, {.z = 1});
  doorOpen = createSprite(machineLayer, "ClothCleanView_MachineDor2.png", {106, 602}, {.z = 1, .visible = false});
  powderDrawer = createSprite(machineLayer, "ClothCleanView_MachineBox.png", {126, 750}, {.visible = false});
  startButton = createSprite(machineLayer, "ClothCleanView_MachineButton.png", {332, 768}, {.opacity = kUsed});
}

void ClothCleanView::addLoad(const LaundryLoad& contents) {
  Load& added = loads.emplace_back(this, contents, "Dirty");
  for (int index = 0; index < kClothesInLoad; ++index) {
    added.basketCloths[index]->setOpacity(kUsed);
    added.drumCloths[index] =
        createSprite(machineLayer, contents.clothPicture("Dirty", index), contents.drumHome[index],
                     {.scale = kInDrumScale, .opacity = kUsed, .visible = false});
  }
}

void ClothCleanView::ShowHint(LaundryStage step) {
  const LaundryLoad& load = laundryLoad->load;
  const auto showDrag = [this](Point from, Point to) {
    hint->HideHand();
    hint->OneWayMove(from, to, 0, 0, 0.7);
  };
  switch (step) {
    case LaundryStage::LoadIn:
      if (const auto next = firstAt(laundryLoad->basketCloths, kAvailable))
        showDrag(load.basketRest, load.drumHome[*next]);
      break;
    case LaundryStage::Powder: hint->TapEffect(powderBox->position()); break;
    case LaundryStage::Wash: hint->TapEffect(startButton->position()); break;
    case LaundryStage::LoadOut:
      if (firstAt(laundryLoad->drumCloths, washingWhites() ? kUsed : kAvailable)) showDrag({238, 610}, load.basketRest);
      break;
  }
}

Action ClothCleanView::hintFor(LaundryStage step) {
  return [this, step] { ShowHint(step); };
}

void ClothCleanView::openDoor() {
  doorClosed->hide();
  doorOpen->show();
}

void ClothCleanView::shutDoorSoon() {
  doorClosed->run(delay(0.3), appear());
  doorOpen->run(delay(0.3), vanish());
}

void ClothCleanView::touchBegan() {
  pickFromBasket();
  pickFromDrum();
  if (touchedAt(startButton, kAvailable)) startWash();
  if (touchedAt(powderBox, kAvailable)) pourPowder();
}

void ClothCleanView::touchMoved() {
  if (!drag) return;
  drag->stage == LaundryStage::LoadIn ? carryToDrum(drag->pickedCloth) : carryToBasket(drag->pickedCloth);
}

void ClothCleanView::touchEnded() {
  if (!drag) return;
  const auto [step, index] = *std::exchange(drag, std::nullopt);
  if (step == LaundryStage::LoadIn) {
    putBackInBasket(index);
  } else {
    Sprite* cloth = laundryLoad->drumCloths[index];
    cloth->setPosition(laundryLoad->load.drumHome[index]);
    cloth->setZ(0);
    cloth->setScale(kInDrumScale);
  }
  ShowHint(step);
}

void ClothCleanView::startLoad(Load& next) {
  laundryLoad = &next;
  for (Sprite* cloth : next.basketCloths) cloth->setOpacity(kAvailable);
}

/// Where clothes overlap, the last one is picked: it lies on top.
void ClothCleanView::pickFromBasket() {
  for (int index = 0; index < kClothesInLoad; ++index) {
    if (!touchedAt(laundryLoad->basketCloths[index], kAvailable)) continue;
    hint->HideHand();
    audio().play("tap button.mp3");
    drag = {LaundryStage::LoadIn, index};
    openDoor();
    audio().play("Door_Open_1.mp3");
  }
}

void ClothCleanView::carryToDrum(int index) {
  Sprite* cloth = laundryLoad->basketCloths[index];
  cloth->setPosition(touchIn(laundryLoad->basket) + dragLift);
  cloth->setZ(kCarriedZ);
  if (!reachesDoor(cloth)) return;

  drag.reset();
  audio().play("Tool Entry & Exit 1.mp3");
  cloth->hide();
  cloth->setOpacity(kUsed);
  putBackInBasket(index);
  laundryLoad->drumCloths[index]->show();
  stepPraise(laundryLoad->drumCloths[index]->position(), 0);
  hint->HideHand();
  ++clothCount < kClothesInLoad ? ShowHint(LaundryStage::LoadIn) : loadIsIn();
}

/// The cloth goes in when it is on the door, and also from a zone of each load's own beside it.
bool ClothCleanView::reachesDoor(const Sprite* cloth) const {
  const Box inBasket = cloth->box();
  const Point corner = inBasket.centre() + Point{250, 60};
  const Box beside = washingWhites() ? inBasket : Box{corner.x, corner.y, corner.x + 100, corner.y + 100};
  return laundryLoad->basket->toParent()(inBasket).intersects(doorTarget->box()) ||
         beside.intersects(doorTarget->box());
}

void ClothCleanView::putBackInBasket(int index) {
  laundryLoad->basketCloths[index]->setPosition(laundryLoad->load.basketHome[index]);
  laundryLoad->basketCloths[index]->setZ(0);
}

void ClothCleanView::loadIsIn() {
  clothCount = 0;
  shutDoorSoon();
  drumWater->run(delay(0.3), appear());
  audio().play("Door_Open_1.mp3");
  powderBox->setOpacity(kAvailable);
  powderBox->run(delay(1), moveTo({164, 874}, 0.7), hintFor(LaundryStage::Powder));
  powderDrawer->show();
}

void ClothCleanView::pourPowder() {
  hint->HideHand();
  audio().play("washing_powder.mp3");
  audio().play("tap button.mp3");
  powderBox->setOpacity(kUsed);
  powderBox->setRotation(-90);
  powderPour->show();
  powderPour->run(repeat(6, animate(numbered("ClothCleanView_PowderAnim%d.png", 2, 1), 0.2)));
  const auto putAway = [this] {
    powderPour->hide();
    powderDrawer->hide();
  };
  powderBox->run(delay(3), rotateTo(0, 0.2), putAway, moveTo(kPowderPark, 1));
  startButton->run(delay(4), fadeTo(kAvailable, 0), hintFor(LaundryStage::Wash));
}

void ClothCleanView::startWash() {
  hint->HideHand();
  loopSoundId = audio().play("washing-machine-3.mp3");
  audio().play("tap button.mp3");
  startButton->setOpacity(kUsed);
  startButton->setRotation(90);
  const Action spin = forever(rotateBy(-360, 0.5));
  drumWater->run(spin);
  for (Sprite* cloth : laundryLoad->drumCloths) cloth->run(spin);
  startButton->run(delay(6), rotateTo(0, 0.2), [this] { endWash(); });
}

void ClothCleanView::endWash() {
  const auto stopSpinning = [](Sprite* sprite) {
    sprite->stopActions();
    sprite->setRotation(0);
  };
  ShowHint(LaundryStage::LoadOut);  // the whites' hint looks for a cloth that is not yet available
  for (int index = 0; index < kClothesInLoad; ++index) {
    Sprite* cloth = laundryLoad->drumCloths[index];
    stopSpinning(cloth);
    cloth->setPicture(laundryLoad->load.clothPicture("Clean", index));
    cloth->setOpacity(kAvailable);
    laundryLoad->basketCloths[index]->setPicture(cloth->picture());
  }
  ShowHint(LaundryStage::LoadOut);  // and the colours' for one that is
  stopSpinning(drumWater);
  drumWater->hide();
  audio().stop(loopSoundId);
  openDoor();
}

void ClothCleanView::pickFromDrum() {
  for (int index = 0; index < kClothesInLoad; ++index) {
    Sprite* cloth = laundryLoad->drumCloths[index];
    if (!touchedAt(cloth, kAvailable)) continue;
    hint->HideHand();
    audio().play("tap button.mp3");
    drag = {LaundryStage::LoadOut, index};
    cloth->setScale(1);
    return;
  }
}

void ClothCleanView::carryToBasket(int index) {
  Sprite* cloth = laundryLoad->drumCloths[index];
  cloth->setPosition(touchPoint + dragLift);
  cloth->setZ(kCarriedZ);
  if (!cloth->overlaps(laundryLoad->basket)) return;

  drag.reset();
  audio().play("Tool Entry & Exit 1.mp3");
  cloth->hide();
  cloth->setOpacity(kUsed);
  laundryLoad->basketCloths[index]->show();
  stepPraise(laundryLoad->basket->position(), 0);
  hint->HideHand();
  ++clothCount < kClothesInLoad ? ShowHint(LaundryStage::LoadOut) : loadIsOut();
}

void ClothCleanView::loadIsOut() {
  clothCount = 0;
  shutDoorSoon();
  if (washingWhites()) {
    startLoad(loads.back());
    run(delay(0.5), hintFor(LaundryStage::LoadIn));
  } else {
    hint->Particle(kScreenCentre, 1, true);
    run(delay(1.3), [] { stage().replaceScene(ClothDryView::createScene(), Transition::slideFromLeft(1)); });
  }
}

}  // namespace game
