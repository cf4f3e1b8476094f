/*
 * Builds the spa's picture once, in the constructor, and leaves the pointers for the scene to work
 * with. Sprites are added from back to front, so the order of the calls is also the order of
 * layers: background, mother, close-up, then tools. What is to be put on the mother starts unseen,
 * and the tool thumbs start off the table. The struct keeps plain pointers, which are good only
 * while the scene keeps the nodes.
 */
#include "game/spa_shop/spa_room.h"

#include "engine/assets.h"
#include "engine/random.h"

namespace game {
namespace {

// Transparent rather than invisible, so that a treatment can appear bit by bit; ToolScene::rub
// counts upwards from this 0.
constexpr Look kNotYetApplied{.opacity = 0};
constexpr Point kFace{208.8, 735.5};
constexpr Point kHair{206.4, 738.3};
constexpr Point kTummy{297.6, 453.4};
constexpr Point kThumbSlot{694.8, 219.9};
// Looks the same as 255, but a test for an exact opacity can tell the two apart.
constexpr int kNotYetOffered = 253;

Sprite* addWaterDrop(Node* scene, Point at) {
  Sprite* drop = createSprite(scene, "Water_drops.png", at, {.scale = 0.35, .visible = false});
  // The delay is drawn once for each drop and then repeats, which keeps the drops out of step.
  // Moving down 15 and up 15 brings a drop back to its start, so it does not drift over many
  // rounds.
  drop->run(forever(delay(randomReal(0.5, 0.7)), together(fadeIn(0.2), moveBy({0, -15}, 1.5)), fadeOut(0.2),
                    moveBy({0, 15}, 0.7)));
  return drop;
}

std::vector<Sprite*> addCreamBlobs(Node* parent, const std::vector<Point>& places) {
  std::vector<Sprite*> blobs;
  int number = 0;
  for (const Point at : places) {
    // Pictures are numbered from 1 in the order of the places. The hair and the face share them,
    // so the three face blobs reuse the first three hair pictures.
    blobs.push_back(createSprite(parent, numbered("Spa_HairCream%d.png", ++number), at, {.visible = false}));
  }
  return blobs;
}

}  // namespace

SpaRoom::SpaRoom(Node* scene) {
  spaBackground = createSprite(scene, "Spa_BG.png", kScreenCentre);
  addMother(scene);
  addCloseUp(scene);
  addThumbs(scene);
}

void SpaRoom::addMother(Node* scene) {
  createSprite(scene, "Spa_Character.png", {325.2, 445.3});
  createEyeBlink(scene, "Spa_CharacterEB.png", {207.6, 744.6});
  for (const Point at : {Point{219.6, 788.7}, {172.8, 718.4}, {247.2, 717.5}, {211.2, 678.8}, {210, 744.6}}) {
    waterDrops.push_back(addWaterDrop(scene, at));
  }
  faceMask1 = createSprite(scene, "Spa_Mask1.png", {206.4, 723.8}, kNotYetApplied);
  faceMask2 = createSprite(scene, "Spa_Mask2.png", kFace, kNotYetApplied);
  faceMask3 = createSprite(scene, "Spa_Mask3.png", kFace, kNotYetApplied);
  hairCreamBlobs = addCreamBlobs(scene, {{177.6, 826.6}, {138, 693.2}, {280.8, 762.6}, {264, 666.1}});
  hairCreamSpread = createSprite(scene, "Spa_HairCreamSpread.png", kHair, kNotYetApplied);
  for (int number = 1; number <= 3; ++number) {
    // The number follows the digits in the name: 1 gives Spa_UMask91.png here and Spa_UMask911.png
    // for the dried mask, which sits at the same index in its own list.
    hairMasks.push_back(createSprite(scene, numbered("Spa_UMask9%d.png", number), kHair, kNotYetApplied));
    driedHairMasks.push_back(
        createSprite(scene, numbered("Spa_UMask91%d.png", number), {212.4, 729.2}, kNotYetApplied));
  }
  tummyCream = createSprite(scene, "Spa_TummyCream.png", kTummy, kNotYetApplied);
  tattoo = createSprite(scene, "Spa_Tattoo.png", kTummy, kNotYetApplied);
}

void SpaRoom::addCloseUp(Node* scene) {
  // At scale 0 the layer hides all its children, so the close-up opens and closes as one by
  // scaling the layer.
  faceZoomLayer = scene->add<Layer>({}, {.scale = 0});
  createSprite(faceZoomLayer, "Spa_FaceZoom.png", kScreenCentre);
  createEyeBlink(faceZoomLayer, "Spa_FaceZoomEB.png", {380.4, 545.4});
  createSprite(faceZoomLayer, "Spa_FaceZoomHair.png", {384, 521.9});
  createSprite(faceZoomLayer, "Spa_FaceZoomLip.png", {379.2, 350.6});
  faceCreamBlobs = addCreamBlobs(faceZoomLayer, {{256.8, 417.4}, {512.4, 428.2}, {399.6, 693.2}});
  zoomFaceMask = createSprite(faceZoomLayer, "Spa_FaceZoomMask.png", {376.8, 510.2}, kNotYetApplied);
}

void SpaRoom::addThumbs(Node* scene) {
  const auto thumb = [scene](const std::string& picture, int opacity = 255) {
    // These thumbs share one slot, at x 694.8 + 900 = 1594.8 while waiting; moving one by
    // -kOffTable puts it on the table.
    return createSprite(scene, picture, kThumbSlot + kOffTable, {.opacity = opacity});
  };
  tool1Thumb = thumb("Spa_Tool1.png", kNotYetOffered);
  tool2Thumb = thumb("Spa_Tool2.png", kNotYetOffered);
  tool3Thumb = thumb("Spa_Tool3.png", kNotYetOffered);
  tool4Thumb = thumb("Spa_Tool4.png", kNotYetOffered);
  tool5Thumb = thumb("Spa_Tool5.png", kNotYetOffered);
  tool6Thumb = thumb("Spa_Tool6.png", kNotYetOffered);
  tool7Thumb = thumb("Spa_Tool7.png", kNotYetOffered);
  rollerThumb = thumb("Roller_Thumb.png");
  tool4Thumb2 = thumb("Spa_Tool4.png");
  tool5Thumb2 = thumb("Spa_Tool5.png");
  tool8Thumb = thumb("Spa_Tool8.png");
  tool4Thumb3 = thumb("Spa_Tool4.png");
  tool10Thumb = thumb("Spa_Tool10.png");
  tool11Thumb = thumb("Spa_Tool11.png");
  tool5Thumb3 = thumb("Spa_Tool5.png");
  tool12Thumb = thumb("Spa_Tool12.png");
  handThumb = thumb("hand_2.png");
  int number = 0;
  // Three thumbs in a column from top to bottom, so index 0 is Spa_Tool91.png at y 439.9.
  for (const double y : {439.9, 294.8, 155.0}) {
    tool9Thumbs.push_back(createSprite(scene, numbered("Spa_Tool9%d.png", ++number), Point{690, y} + kOffTable));
  }
}

}  // namespace game
