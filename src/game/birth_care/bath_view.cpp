#include "game/birth_care/bath_view.h"

namespace game {
namespace {

constexpr std::array<Point, 4> kToysAfloat{{{611, 415}, {145, 425}, {238, 382}, {512, 378}}};
constexpr std::array<Point, 4> kToysOnTable{{{89, 86}, {257, 74}, {454, 78}, {665, 91}}};
constexpr std::array<Point, 3> kPuddles{{{147, 106}, {430, 33}, {689, 139}}};
constexpr Point kTub{384, 360};
constexpr Point kHair{382, 679};
constexpr Look kFadedOut{.opacity = 0};

}  // namespace

BathView::BathView() : ToolScene(7, "Back_Level_Button.plist") {
  createSprite(this, "bath_view_bg.png", kScreenCentre);
  addTubAndBaby();
  addWaterAndFoam();
  toolPanel = createSprite(this, "tools_panel_bath.png", {379, 283});
  coldTap = createSprite(this, "cold_tap.png", {737, 455});
  hotTap = createSprite(this, "hot_tap.png", {737, 532});
  addThumbs();
  addHeldTool(2);
  dropTarget = createMarker(this, {}, 2);
  bathBubbles = add<Node>();
  addHintHand();
  addFrameButtons(kButtonsTopRight);
  offerTap(coldTap);
}

void BathView::addTubAndBaby() {
  const auto addToy = [this](int index) {
    tubToy[index] = createSprite(this, numbered("BTtoy_%d.png", index + 1), kToysAfloat[index], {.visible = false});
  };
  const auto addWater = [this](const std::string& picture) {
    return createSprite(this, picture, {391, 289}, {.scale = 0.5, .opacity = 0});
  };
  tubBack = createSprite(this, "bathtub_back.png", kTub);
  tubWater = addWater("bathtub_water.png");
  babySkeleton = add<Skeleton>({365, 187}, {}, CHARNO == kBoy ? "bath_boy" : "bath_girl", 0.2);
  babySkeleton->setAnimation("breathing", Play::Loop);
  showClothes(false);
  addToy(0);
  addToy(1);
  tubWaterTop = addWater("bathtub_water_up.png");
  addToy(2);
  addToy(3);
  tubFoam = createSprite(this, "bath_tub_bubble.png", {391, 379}, kFadedOut);
  tapWater = add<ParticleEffect>({641, 549}, {}, "water_tap.plist");
  tapWater->stop();
  tubFront = createSprite(this, "bathtub_top.png", kTub);
}

void BathView::addWaterAndFoam() {
  towelDrops = createSprite(this, "towel_water_drops.png", {422, 316}, {.visible = false});
  for (int i = 0; i < 3; ++i) puddle[i] = createSprite(this, numbered("water_floor_%d.png", i + 1), kPuddles[i]);
  hairShampoo = createSprite(this, "shampoo_on_hair.png", kHair, kFadedOut);
  hairFoam = createSprite(this, "shower_bubble.png", kHair, kFadedOut);
  bodyFoam = createSprite(this, "soap_bubble.png", {382, 527}, kFadedOut);
}

void BathView::addThumbs() {
  constexpr Look kShrunk{.scale = 0};
  mopThumb = createSprite(this, "mop.png", {1576, 230});
  soapLiquidThumb = createSprite(this, "bubble_soap_liq.png", {380, 339}, kShrunk);
  shampooThumb = createSprite(this, "shampoo_thumb.png", {380, 339}, kShrunk);
  showerThumb = createSprite(this, "shower_thumb.png", {380, 289}, kShrunk);
  soapThumb = createSprite(this, "soap_thumb.png", {380, 289}, kShrunk);
  secondShowerThumb = createSprite(this, "shower_thumb.png", {380, 289}, kShrunk);
  rubHandThumb = createSprite(this, "hand_2.png", {380, 289}, kShrunk);
  towelThumb = createSprite(this, "towel_thumb.png", {-412, 46});
  powderThumb = createSprite(this, "powder_thumb.png", {-412, 46});
  clothesThumb = createSprite(this, CHARNO == kBoy ? "bath_boy_cloth.png" : "bath_girl_cloth.png", {-412, 76});
  toyTable = createSprite(this, "table.png", {384, -450});
  for (int i = 0; i < 4; ++i) {
    toyThumb[i] = createSprite(toyTable, numbered("BTtoy_thumb_%d.png", i + 1), kToysOnTable[i]);
  }
}

void BathView::cheer(Play clapping) {
  babySkeleton->setAnimation("clap", clapping);
  if (clapping == Play::Once) babySkeleton->queueAnimation("breathing", Play::Loop);
  after(0.1, &GuidedScene::laugh);
}

void BathView::showClothes(bool worn) {
  babySkeleton->setSlotAlpha(CHARNO == kBoy ? "t_shirt" : "cloth", worn ? 1 : 0);
}

}  // namespace game
