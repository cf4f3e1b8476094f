#include <algorithm>

#include "player/skill.h"

namespace player {
namespace {

constexpr double kBasketTop = 400;

void wash(Child& child) {
  if (child.followHand()) return;
  // The hand does not come back when the first clean white cloth is let go.
  for (const Sprite* cloth : seeAll("ClothCleanView_CleanWhite")) {
    if (middleOf(cloth).y > kBasketTop && !fingertip())
      return child.drag(middleOf(cloth), middleOf(see("ClothCleanView_WhiteBasketFront")));
  }
}

/// There is no hand here: the cloth that the child touches blinks at its place on the line.
void hangOut(Child& child) {
  child.wait(1);
  const auto clothes = seeAll("ClothCleanView_Clean");
  if (clothes.empty()) return;
  const auto hanging = seeAll("ClothCleanView_OutDor");
  child.press(middleOf(clothes[child.choose(0, int(clothes.size()) - 1)]));
  child.waitUntil([&] { return seeAll("ClothCleanView_OutDor") != hanging; }, 0.5);
  for (const Sprite* spot : seeAll("ClothCleanView_OutDor")) {
    if (std::ranges::count(hanging, spot) > 0) continue;
    const Point target = middleOf(spot);
    child.rub(1);
    const Sprite* cloth = child.feelCarried();
    if (cloth) child.glideTo(target - (middleOf(cloth) - *child.finger()));
    return;
  }
}

const Skill washing("ClothCleanView_BG.png", wash);
const Skill drying("ClothCleanView_OutDorBG.png", hangOut);

}  // namespace
}  // namespace player
