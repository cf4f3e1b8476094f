/*
 * Builds everything seen in the bathroom and later changes the baby's clothes or takes it out of
 * the tub. The constructor adds the nodes from back to front, so the order of its calls and lines
 * decides what covers what. Many parts start unseen, being hidden, clear, shrunk to nothing or
 * parked off the screen, and the bath's steps bring them in. CHARNO picks the skeleton, its
 * clothes slot and the clothes picture, which have to match.
 */
#include "game/birth_care/bath_room.h"

#include "engine/assets.h"
#include "game/shell/game_state.h"

namespace game {
namespace {

constexpr std::array<Point, 4> kToysAfloat{{{611, 415}, {145, 425}, {238, 382}, {512, 378}}};
// Relative to the table, whose children the thumbs are. Both toy lists share one index: entry 0
// belongs to BTtoy_1.png and BTtoy_thumb_1.png.
constexpr std::array<Point, 4> kToysOnTable{{{89, 86}, {257, 74}, {454, 78}, {665, 91}}};
constexpr std::array<Point, 3> kPuddles{{{147, 106}, {430, 33}, {689, 139}}};
constexpr Point kTub{384, 360};
constexpr Point kHair{382, 679};
constexpr Look kFadedOut{.opacity = 0};

}  // namespace

BathRoom::BathRoom(Node* scene) {
  createSprite(scene, "bath_view_bg.png", kScreenCentre);
  addTubAndBaby(scene);
  addWaterAndFoam(scene);
  toolPanel = createSprite(scene, "tools_panel_bath.png", {379, 283});
  coldTap = createSprite(scene, "cold_tap.png", {737, 455});
  hotTap = createSprite(scene, "hot_tap.png", {737, 532});
  addThumbs(scene);
}

void BathRoom::addTubAndBaby(Node* scene) {
  const auto addToy = [this, scene](int index) {
    tubToy[index] = createSprite(scene, numbered("BTtoy_%d.png", index + 1), kToysAfloat[index], {.visible = false});
  };
  // Clear and at half size, ready for runColdTap to raise it from y 289 to 389 while it grows and
  // fades in.
  const auto addWater = [scene](const std::string& picture) {
    return createSprite(scene, picture, {391, 289}, {.scale = 0.5, .opacity = 0});
  };
  tubBack = createSprite(scene, "bathtub_back.png", kTub);
  tubWater = addWater("bathtub_water.png");
  // The time scale of 0.2 stretches one second of animation to five.
  babySkeleton = scene->add<Skeleton>({365, 187}, {}, CHARNO == kBoy ? "bath_boy" : "bath_girl", 0.2);
  babySkeleton->setAnimation("breathing", Play::Loop);
  showClothes(false);
  addToy(0);
  addToy(1);
  // Added between the toys, so that the first two float behind this layer and the last two in
  // front of it.
  tubWaterTop = addWater("bathtub_water_up.png");
  addToy(2);
  addToy(3);
  tubFoam = createSprite(scene, "bath_tub_bubble.png", {391, 379}, kFadedOut);
  tapWater = scene->add<ParticleEffect>({641, 549}, {}, "water_tap.plist");
  // Keeps the tap dry until turnTap restarts the jet.
  tapWater->stop();
  tubFront = createSprite(scene, "bathtub_top.png", kTub);
}

void BathRoom::addWaterAndFoam(Node* scene) {
  towelDrops = createSprite(scene, "towel_water_drops.png", {422, 316}, {.visible = false});
  for (int i = 0; i < 3; ++i) puddle[i] = createSprite(scene, numbered("water_floor_%d.png", i + 1), kPuddles[i]);
  hairShampoo = createSprite(scene, "shampoo_on_hair.png", kHair, kFadedOut);
  hairFoam = createSprite(scene, "shower_bubble.png", kHair, kFadedOut);
  bodyFoam = createSprite(scene, "soap_bubble.png", {382, 527}, kFadedOut);
}

void BathRoom::addThumbs(Node* scene) {
  constexpr Look kShrunk{.scale = 0};
  mopThumb = createSprite(scene, "mop.png", {1576, 230});
  soapLiquidThumb = createSprite(scene, "bubble_soap_liq.png", {380, 339}, kShrunk);
  shampooThumb = createSprite(scene, "shampoo_thumb.png", {380, 339}, kShrunk);
  showerThumb = createSprite(scene, "shower_thumb.png", {380, 289}, kShrunk);
  soapThumb = createSprite(scene, "soap_thumb.png", {380, 289}, kShrunk);
  // A thumb of its own, though it looks like the first shower: touchBegan knows the stage by the
  // thumb that is armed.
  secondShowerThumb = createSprite(scene, "shower_thumb.png", {380, 289}, kShrunk);
  rubHandThumb = createSprite(scene, "hand_2.png", {380, 289}, kShrunk);
  // Parked to the left of the screen; slideIn adds 500 and so brings it to x 88.
  towelThumb = createSprite(scene, "towel_thumb.png", {-412, 46});
  powderThumb = createSprite(scene, "powder_thumb.png", {-412, 46});
  clothesThumb = createSprite(scene, CHARNO == kBoy ? "bath_boy_cloth.png" : "bath_girl_cloth.png", {-412, 76});
  // Below the screen; startToys lifts it by 500 to y 50, and the thumbs on it come along.
  toyTable = createSprite(scene, "table.png", {384, -450});
  for (int i = 0; i < 4; ++i) {
    toyThumb[i] = createSprite(toyTable, numbered("BTtoy_thumb_%d.png", i + 1), kToysOnTable[i]);
  }
}

// The clothes are a slot of the skeleton, named differently for each baby. Calling setToSetupPose
// would drop this alpha and show them again.
void BathRoom::showClothes(bool worn) const {
  babySkeleton->setSlotAlpha(CHARNO == kBoy ? "t_shirt" : "cloth", worn ? 1 : 0);
}

void BathRoom::takeBabyOut() const {
  babySkeleton->setPosition({365, 37});
  // Hidden and not removed, so that the pointers held here stay valid.
  for (Sprite* part : {tubBack, tubFront, tubWater, tubWaterTop, coldTap, hotTap, toolPanel, tubFoam}) part->hide();
  for (Sprite* toy : tubToy) toy->hide();
  towelDrops->show();
}

}  // namespace game
