/*
 * Takes clothes from a basket to the drum and, once washed, back again, first for the white load
 * and then for the coloured one. A touch picks a cloth into drag, moves carry it, and reaching the
 * target clears drag, so that the release finds nothing to put back. Opacity says whose turn it
 * is: kAvailable things can be picked, kUsed ones cannot. After a load's last cloth is in, the
 * machine takes over and calls loadIsClean when it has finished. The end of the coloured load
 * leads to the drying scene.
 */
#include "game/household_play/cloth_clean_view.h"

#include <algorithm>

#include "game/household_play/cloth_dry_view.h"

namespace game {
namespace {

constexpr double kInDrumScale = 0.6;
constexpr int kCarriedZ = 4;

}  // namespace

ClothCleanView::ClothCleanView() : HouseholdScene(ClothClean_Hint) {
  addLoad(kWhiteLoad);
  addLoad(kColourLoad);
  // Both loads must be in the vector before this, since laundryLoad points into it and a later
  // emplace_back could move them.
  startLoad(loads.front());
  ShowHint(LaundryStage::LoadIn);
  addFrame();
}

void ClothCleanView::addLoad(const LaundryLoad& contents) {
  Load& added = loads.emplace_back(this, contents, "Dirty");
  for (int index = 0; index < kClothesInLoad; ++index) {
    // A load stays out of reach until startLoad makes its clothes available, so the coloured one
    // waits for the white one.
    added.basketCloths[index]->setOpacity(kUsed);
    // The drum holds hidden twins of the basket's clothes; a move between the two swaps which twin
    // shows.
    added.drumCloths[index] =
        createSprite(machine.machineLayer, contents.clothPicture("Dirty", index), contents.drumHome[index],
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
    case LaundryStage::LoadIn: {
      const ClothRow& cloths = laundryLoad->basketCloths;
      // Points at the first cloth that is not yet in the drum: with cloths 0 and 1 used, next is 2
      // and the hand goes to drumHome[2]. With none left there is no hint.
      const auto next = std::ranges::find(cloths, kAvailable, &Node::opacity);
      if (next != cloths.end()) showDrag(load.basketRest, load.drumHome[next - cloths.begin()]);
      return;
    }
    case LaundryStage::Powder:
      // A quick child taps the box while it slides in.
      if (machine.powderBox->opacity() == kAvailable) hint->TapEffect(machine.powderBox->position());
      return;
    case LaundryStage::Wash: return hint->TapEffect(machine.startButton->position());
    case LaundryStage::LoadOut: return showDrag({238, 610}, load.basketRest);
  }
}

Action ClothCleanView::showHint(LaundryStage step) {
  return [this, step] { ShowHint(step); };
}

void ClothCleanView::touchBegan() {
  pickFromBasket();
  pickFromDrum();
  machine.press();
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
    putBackInDrum(index);
    // The hand comes back for a clean white cloth only once another has reached the basket.
    if (washingWhites() && clothCount == 0) return;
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
    machine.openDoor();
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
  // kUsed keeps this twin from being picked again. Its place in the basket is restored now,
  // because carryToBasket will only show it.
  cloth->setOpacity(kUsed);
  putBackInBasket(index);
  laundryLoad->drumCloths[index]->show();
  stepPraise(laundryLoad->drumCloths[index]->position(), 0);
  hint->HideHand();
  ++clothCount < kClothesInLoad ? ShowHint(LaundryStage::LoadIn) : loadIsIn();
}

/// The cloth goes in when it is on the door, and also from a zone of each load's own beside it.
bool ClothCleanView::reachesDoor(const Sprite* cloth) const {
  // This box is in the basket's coordinates, so it is converted before the first test against the
  // door.
  const Box inBasket = cloth->box();
  // For the coloured load, a cloth centred at (100, 50) in the basket gives a box from (350, 110)
  // to (450, 210).
  const Point corner = inBasket.centre() + Point{250, 60};
  const Box beside = washingWhites() ? inBasket : Box{corner.x, corner.y, corner.x + 100, corner.y + 100};
  const Box door = machine.doorTarget->box();
  return laundryLoad->basket->toParent()(inBasket).intersects(door) || beside.intersects(door);
}

void ClothCleanView::putBackInBasket(int index) {
  laundryLoad->basketCloths[index]->setPosition(laundryLoad->load.basketHome[index]);
  laundryLoad->basketCloths[index]->setZ(0);
}

void ClothCleanView::loadIsIn() {
  // The count starts again because the same counter serves for taking the clothes out.
  clothCount = 0;
  machine.fill(laundryLoad->drumCloths);
}

void ClothCleanView::loadIsClean() {
  for (int index = 0; index < kClothesInLoad; ++index) {
    const std::string clean = laundryLoad->load.clothPicture("Clean", index);
    laundryLoad->basketCloths[index]->setPicture(clean);
    laundryLoad->drumCloths[index]->setPicture(clean);
    // The basket twins change picture while hidden and stay kUsed; only the clothes in the drum
    // open for picking.
    laundryLoad->drumCloths[index]->setOpacity(kAvailable);
  }
  ShowHint(LaundryStage::LoadOut);
}

void ClothCleanView::pickFromDrum() {
  for (int index = 0; index < kClothesInLoad; ++index) {
    Sprite* cloth = laundryLoad->drumCloths[index];
    if (!touchedAt(cloth, kAvailable)) continue;
    hint->HideHand();
    audio().play("tap button.mp3");
    drag = {LaundryStage::LoadOut, index};
    // Full size while carried; putBackInDrum shrinks it again.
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

void ClothCleanView::putBackInDrum(int index) {
  Sprite* cloth = laundryLoad->drumCloths[index];
  cloth->setPosition(laundryLoad->load.drumHome[index]);
  cloth->setZ(0);
  cloth->setScale(kInDrumScale);
}

void ClothCleanView::loadIsOut() {
  clothCount = 0;
  machine.shutDoorSoon();
  if (washingWhites()) {
    // With two loads, back() is the coloured one. From here washingWhites is false, which sends
    // the next call down the other branch.
    startLoad(loads.back());
    run(delay(0.5), showHint(LaundryStage::LoadIn));
  } else {
    hint->Particle(kScreenCentre, 1, true);
    run(delay(1.3), [] { stage().replaceScene(ClothDryView::createScene(), Transition::slideFromLeft(1)); });
  }
}

}  // namespace game
