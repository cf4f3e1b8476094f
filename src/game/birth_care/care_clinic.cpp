/*
 * Builds the room once and hands its sprites to the care stages, which show, hide and repaint
 * them. Creation order matters: the skeleton and loose diaper pieces are made between the bed's
 * back and front so that they lie inside it.
 */
#include "game/birth_care/care_clinic.h"

#include "game/shell/game_state.h"

namespace game::care {
namespace {

constexpr Baby kBabyBoy{"Mboy", "t_shirt", "boy_cloth_thumb.png", "boy_cloth.png"};
constexpr Baby kBabyGirl{"MMgirl", "cloth", "girl_cloth_thumb.png", "girl_cloth.png"};

// The drip hangs from its top edge and starts with no height, so it grows down from the nostril
// and shrinks back. The pause is part of the loop: rounds last 2.7 seconds with a pause of 0 and
// 3.9 with 1.2, so the two drips drift out of step.
Sprite* addNoseDrip(Node* scene, Point nostril, double pause) {
  Sprite* drip = createSprite(scene, "tissue_use_nose.png", nostril, {.scale = {1, 0}, .anchor = Point{0.5, 1}});
  drip->run(forever(delay(pause), scaleTo(1, 1), delay(0.2), scaleTo({1, 0}, 1), delay(0.5)));
  return drip;
}

}  // namespace

// `baby` is a reference to one of the two constants above, which last as long as the program.
Clinic::Clinic(Node* scene) : baby(CHARNO == kBoy ? kBabyBoy : kBabyGirl) {
  constexpr Point kBed{426, 389};
  constexpr Look kHidden{.visible = false};
  createSprite(scene, "baby_clinic_care_view_bg.png", kScreenCentre);
  lamp = createSprite(scene, "bg_lamp.png", {112, 733});
  createSprite(scene, "bed_back.png", kBed);
  diaperBackPiece = createSprite(scene, "diaper_close_back.png", {418, 230}, kHidden);
  diaperLeftPiece = createSprite(scene, "diaper_close_left.png", {323, 263}, kHidden);
  diaperRightPiece = createSprite(scene, "diaper_close_right.png", {503, 263}, kHidden);

  babySkeleton = scene->add<Skeleton>({415, 76}, {}, baby.skeleton, 0.2);
  babySkeleton->setAnimation("cry", Play::Loop);
  babySkeleton->setSlotAlpha(baby.clothingSlot, 0);

  noseDrips = {addNoseDrip(scene, {408, 460}, 0), addNoseDrip(scene, {430, 460}, 1.2)};
  diaperFront = createSprite(scene, "diaper_close_front.png", {418, 230}, kHidden);
  mouthPacifier = createSprite(scene, "pacifier_use_1.png", {421, 420}, kHidden);
  createSprite(scene, "bed_front.png", kBed);
  dustSpots = {createSprite(scene, "baby_dust.png", {389, 342}), createSprite(scene, "baby_dust_2.png", {376, 520})};
  dirtyDiaper = createSprite(scene, "diaper_dirt.png", {415, 243}, kHidden);
}

// The laugh replaces the running animation at once, while "normal" is queued to follow it, looping
// or not as `afterwards` says.
void Clinic::giggle(Play afterwards) const {
  babySkeleton->setAnimation("lagh", Play::Once);
  babySkeleton->queueAnimation("normal", afterwards);
}

}  // namespace game::care
