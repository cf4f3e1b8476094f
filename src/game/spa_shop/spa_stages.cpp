/*
 * Builds the record that steers the touch cycle through one stage: the thumb to pick up, the
 * picture in the hand, the target, the sound, and the member functions to call at pick, contact,
 * release and completion. What a case leaves out keeps the default of Tool, so a plain entry rubs
 * its target up and then finishes the stage. The records point into the room's sprites and depend
 * on tool9Choice at the moment of the call, so a new choice needs a new record. The shower and
 * towel helpers hold what several stages share.
 */
#include "engine/assets.h"
#include "game/spa_shop/spa_view.h"

namespace game {
namespace {

constexpr Point kBristles{-30, -49};
constexpr Point kLeftEnd{-68, -6};

constexpr Spray kWater{"XuShowerPar.plist", {25, 85}};
constexpr Spray kSteam{"ZebSteamPar.plist", {56, 60}};
constexpr Spray kWarmAir{"dryer_particle.plist", {129, 116}};

}  // namespace

// A value past the last case gives a Tool with a null thumb, which the touch cycle cannot use.
// finishTattoo ends without nextStage, so play does not get that far.
SpaView::Tool SpaView::toolFor(SpaStage which) const {
  // clang-format off
  switch (which) {
    case SpaStage::Mask1Brush:
      return {.thumb = room.tool1Thumb, .inHand = "Spa_UseT1.png", .probe = kBristles,
              .target = room.faceMask1, .sound = "brush_comb_hair1.mp3", .praiseAt = room.faceMask1};
    case SpaStage::Mask1Towel:
      return {.thumb = room.tool2Thumb, .inHand = "Spa_UseT2.png",
              .target = room.faceMask1, .direction = Rub::Down, .sound = "towel_use.mp3", .praiseAt = room.faceMask1};
    case SpaStage::Mask2Scrub:
      return {.thumb = room.tool3Thumb, .inHand = "Spa_UseT3.png", .leftOnTable = "Spa_Tool21.png", .probe = kBristles,
              .target = room.faceMask2, .sound = "ZebScrub.mp3", .praiseAt = room.faceMask1};
    case SpaStage::Mask2Shower:
      return faceShower(room.tool4Thumb, room.faceMask2);
    case SpaStage::Mask2Towel:
      return faceTowel(room.tool5Thumb, room.faceMask2);
    // No rubbing here: steamFace counts moves over faceMask2. The towel before it has already
    // taken that mask down to 0, so it serves only as the area to touch.
    case SpaStage::Steam:
      return {.thumb = room.tool6Thumb, .inHand = "Spa_UseT6.png", .probe = kWholeTool,
              .target = room.faceMask2, .sound = "ZebSteam.mp3", .spray = kSteam,
              .praiseAt = room.faceMask1, .contact = &SpaView::steamFace};
    // This record covers only the first carry to the face. offerFaceCreamAgain then changes codes,
    // target and contact in place, while the stage stays the same.
    case SpaStage::FaceCream:
      return {.thumb = room.tool7Thumb, .inHand = "Spa_UseT7.png",
              .target = room.faceMask2, .praiseAt = room.faceCreamBlobs[0], .contact = &SpaView::openCloseUp};
    case SpaStage::Roller:
      return {.thumb = room.rollerThumb, .inHand = "Roller_1.png",
              .target = room.zoomFaceMask, .sound = "brush_comb_hair1.mp3", .contact = &SpaView::rollCreamIn};
    case SpaStage::Mask3Shower:
      return faceShower(room.tool4Thumb2, room.faceMask3);
    case SpaStage::Mask3Towel:
      return faceTowel(room.tool5Thumb2, room.faceMask3);

    case SpaStage::HairCream:
      return {.thumb = room.tool8Thumb, .inHand = "Spa_UseT8.png", .probe = kWholeTool,
              .target = room.hairCreamBlobs[0], .praiseAt = room.hairCreamBlobs[0], .arrivalHintAt = room.faceMask3,
              .contact = &SpaView::layHairCream};
    // There is no target because rubHair tests each blob itself, at every move. That makes hintAt
    // necessary: without it hintTarget would give null, and the hint reads a position from it.
    case SpaStage::HairRub:
      return {.thumb = room.handThumb, .codes = {kArmed, kTaken}, .inHand = "hand_2.png",
              .sound = "ZebScrub.mp3", .praiseAt = room.hairCreamBlobs[0], .hintAt = room.hairCreamBlobs[0],
              .contact = &SpaView::rubHair};
    case SpaStage::HairShower:
      return shower(room.tool4Thumb3, room.hairCreamSpread);
    // Choices run from 1 to 3 and the vectors from 0, so choice 2 takes tool9Thumbs[1] and
    // hairMasks[1]. Before a pick the record describes the last choice; chooseHairMask builds it
    // again.
    case SpaStage::UMaskChoice:
      return {.thumb = room.tool9Thumbs[tool9Choice - 1], .inHand = numbered("Spa_UTool9%d.png", tool9Choice),
              .probe = kLeftEnd, .target = room.hairMasks[tool9Choice - 1], .sound = "ZebScrub.mp3",
              .praiseAt = room.hairCreamSpread};
    // The target is the dried version of the mask chosen earlier. It is rubbed up while dryHair
    // fades the wet one with the same number.
    case SpaStage::Dryer:
      return {.thumb = room.tool10Thumb, .inHand = "Spa_UseT10.png", .probe = Point{80, 41},
              .target = room.driedHairMasks[tool9Choice - 1], .sound = "dryer.mp3", .soundsFromPick = true,
              .spray = kWarmAir, .praiseAt = room.hairCreamSpread,
              .hintAt = room.hairCreamSpread, .contact = &SpaView::dryHair};

    case SpaStage::TummyCream:
      return {.thumb = room.tool11Thumb, .inHand = "Spa_UseT11.png", .leftOnTable = "Spa_Tool111.png",
              .probe = kLeftEnd, .target = room.tummyCream, .sound = "brush_comb_hair1.mp3",
              .praiseAt = room.tummyCream, .done = &SpaView::finishTummyCream};
    case SpaStage::TummyTowel:
      return {.thumb = room.tool5Thumb3, .inHand = "Spa_UseT5.png", .probe = kLeftEnd,
              .target = room.tummyCream, .direction = Rub::Down, .sound = "Qo_TowelSnd.mp3",
              .praiseAt = room.tummyCream};
    // The released step replaces the default stopSpray, since the repeating puffs would otherwise
    // start the spray again after the tool is put down.
    case SpaStage::Tattoo:
      return {.thumb = room.tool12Thumb, .inHand = "Spa_UseT12.png", .probe = kLeftEnd,
              .target = room.tattoo, .sound = "Vimmo_spray.mp3", .praiseAt = room.tummyCream,
              .picked = &SpaView::startPuffing, .released = &SpaView::stopPuffing, .done = &SpaView::finishTattoo};
  }
  // clang-format on
  return {};
}

SpaView::Tool SpaView::shower(Sprite* thumb, Sprite* target) const {
  return {.thumb = thumb,
          .inHand = "Spa_UseT4.png",
          .probe = kLeftEnd,
          .target = target,
          .direction = Rub::Down,
          .sound = "shower_new.mp3",
          .soundsFromPick = true,
          .spray = kWater,
          .praiseAt = target};
}

// Differs from a plain shower in that drops appear on the way, and in that finishRinsing prepares
// the mask for the towel that follows.
SpaView::Tool SpaView::faceShower(Sprite* thumb, Sprite* mask) const {
  Tool rinse = shower(thumb, mask);
  rinse.wetsFace = true;
  rinse.praiseAt = room.faceMask1;
  rinse.done = &SpaView::finishRinsing;
  return rinse;
}

// Belongs after faceShower on the same mask. It rubs down a mask that is already hidden, so its
// opacity is only a measure of how much drying is left.
SpaView::Tool SpaView::faceTowel(Sprite* thumb, Sprite* mask) const {
  return {.thumb = thumb,
          .inHand = "Spa_UseT5.png",
          .target = mask,
          .direction = Rub::Down,
          .sound = "Qo_TowelSnd.mp3",
          .praiseAt = room.faceMask1,
          .done = &SpaView::finishDrying};
}

}  // namespace game
