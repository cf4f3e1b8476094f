/*
 * Takes the baby from dirty and crying to clean and dressed, one offered tool at a time. Each
 * offer function hands ToolCycle a callback, and that callback puts the used tool away, brings in
 * the next thumb and makes the next offer when it has arrived. The diaper exists both as loose
 * sprites and as a slot of the skeleton, and the steps must switch between the two so that one
 * replaces the other. When the clothes are on, the `finished` callback starts whatever follows.
 */
#include "game/birth_care/care_changing.h"

namespace game::care {

Changing::Changing(ToolCycle& view, const Clinic& room, Step then)
    : scene(view), clinic(room), finished(std::move(then)) {
  spongeTray = scene.addThumb("sponge_water.png", kLowSlot);
  spongeInTray = createSprite(spongeTray, "sponge.png", {167, 139});
  dustBin = scene.addThumb("dust_bin_back.png", {98, 121});
  createSprite(dustBin, "dust_bin_front.png", {97, 123});
  cleanDiaperThumb = scene.addThumb("diaper_close_front_right.png", kLowSlot);
  tissueBox = scene.addThumb("tissue_box.png", kLowSlot);
  clothThumb = scene.addThumb(clinic.baby.clothThumb, kLowSlot);
}

void Changing::begin() {
  spongeTray->run(moveBy({kOffStage, 0}, 0.5, Ease::BackOut), [this] { offerSponge(); });
  // The crying repeats every 4 seconds through all the steps until foldRight cancels it.
  scene.every(4, &GuidedScene::cry);
}

void Changing::offerSponge() {
  // Hiding the sponge in the tray, not the thumb, keeps the tray in view while the sponge is in
  // use.
  scene.awaitRubbing({.thumb = spongeTray, .inHand = "sponge.png", .hiddenWhileOut = spongeInTray},
                     {.targets = clinic.dustSpots,
                      .sound = "towel_use.mp3",
                      .oneGone = [this](Point spot) { scene.stepPraise(spot); },
                      .bothGone = [this](Point) { putSpongeAway(); }});
}

void Changing::putSpongeAway() {
  // The drag is already over when both spots are gone, so touchEnded will not bring the sponge
  // back; it is flown home and shown here. The loose dirty diaper then replaces the skeleton's
  // own, which turns transparent.
  scene.heldTool->run(scene.flyHome(spongeTray), [this] {
    spongeInTray->show();
    clinic.dirtyDiaper->show();
    clinic.babySkeleton->setSlotAlpha("diaper", 0);
  });
  spongeTray->run(delay(0.7), slideOut());
  dustBin->run(delay(0.7), slideIn(), [this] { offerDirtyDiaper(); });
}

void Changing::offerDirtyDiaper() {
  scene.awaitDrop({clinic.dirtyDiaper, "diaper_dirt.png"}, {dustBin, [this] { throwDiaperAway(); }});
}

void Changing::throwDiaperAway() {
  scene.heldTool->run(sound("diaper_on.mp3"), together(jumpTo(dustBin->position(), 100, 1), scaleTo(0.5, 1)),
                      [this] { takeBinAway(); });
}

void Changing::takeBinAway() {
  scene.chimeAndPraise();
  dustBin->run(delay(0.2), slideOut());
  // The thrown diaper leaves with the same delay and slide as the bin, so the two move together.
  // The held tool is shared by later steps, so it is then parked and its scale put back from 0.5
  // to 1.
  scene.heldTool->run(delay(0.2), slideOut(), place(ToolScene::kToolPark), scaleTo(1, 0));
  cleanDiaperThumb->run(delay(0.2), slideIn(), [this] { offerCleanDiaper(); });
}

void Changing::offerCleanDiaper() {
  // The dirty diaper was hidden when it was picked up, but its sprite still marks where the clean
  // one belongs.
  scene.awaitDrop({cleanDiaperThumb, "diaper_close_front_right.png"}, {clinic.dirtyDiaper, [this] { layOutDiaper(); }});
}

void Changing::layOutDiaper() {
  scene.heldTool->run(scene.handOverAt(clinic.dirtyDiaper), [this] {
    scene.chimeAndPraise();
    for (Sprite* piece : {clinic.diaperBackPiece, clinic.diaperLeftPiece, clinic.diaperRightPiece}) piece->show();
    offerFlap(clinic.diaperBackPiece, &Changing::foldBack);
  });
}

// Plays one fold: the tapped piece disappears and `folded` shows the result and offers the next
// piece. The order is back, left, right, and one flap is on offer at a time.
void Changing::offerFlap(Sprite* piece, void (Changing::*folded)()) {
  scene.awaitTap(piece, [=, this] {
    audio().play("diaper_popup_close_side.mp3");
    piece->hide();
    (this->*folded)();
  });
}

void Changing::foldBack() {
  clinic.diaperFront->show();
  offerFlap(clinic.diaperLeftPiece, &Changing::foldLeft);
}

void Changing::foldLeft() {
  clinic.diaperFront->setPicture("diaper_close_front_left.png");
  offerFlap(clinic.diaperRightPiece, &Changing::foldRight);
}

void Changing::foldRight() {
  // With the last flap closed, the loose front gives way to the skeleton's own diaper, which moves
  // with its animations.
  clinic.diaperFront->hide();
  clinic.babySkeleton->setSlotAlpha("diaper", 1);
  scene.cancel(&GuidedScene::cry);
  scene.after(0, &GuidedScene::laugh);
  clinic.giggle(Play::Loop);
  tissueBox->run(delay(0.2), slideIn(), [this] { offerTissue(); });
}

void Changing::offerTissue() {
  // Nothing is hidden while the tissue is out, so the box stays in its slot.
  scene.awaitRubbing({.thumb = tissueBox, .inHand = "tissue_use_1.png", .hiddenWhileOut = nullptr},
                     {.targets = clinic.noseDrips,
                      .sound = "towel_wipe.mp3",
                      .oneGone = [this](Point) { scene.heldTool->setPicture("tissue_use_2.png"); },
                      .bothGone = [this](Point last) { putTissueAway(last); }});
}

void Changing::putTissueAway(Point lastWiped) {
  scene.stepPraise(lastWiped);
  scene.heldTool->run(scene.flyHome(tissueBox));
  tissueBox->run(delay(0.7), slideOut());
  clothThumb->run(delay(0.7), slideIn(), [this] { offerClothes(); });
}

void Changing::offerClothes() {
  scene.awaitDrop({clothThumb, clinic.baby.clothInHand}, {clinic.body(), [this] { dress(); }});
}

void Changing::dress() {
  scene.heldTool->run(scene.handOverAt(clinic.body()), [this] {
    // The clothing slot has been transparent since Clinic set up the skeleton, and this makes the
    // clothes appear on the baby.
    clinic.babySkeleton->setSlotAlpha(clinic.baby.clothingSlot, 1);
    scene.chimeAndPraise();
    finished();
  });
}

}  // namespace game::care
