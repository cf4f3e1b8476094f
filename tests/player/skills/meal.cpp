#include <algorithm>

#include "engine/skeleton.h"
#include "player/skill.h"

namespace player {
namespace {

constexpr Point kMouthInSkeleton{0, 355};

/// The food on top of a plate, as against the food in a wish, in a pop-up or at a mouth.
const Sprite* foodOnTable() {
  const Box table = boxOf(see("EattingView_Table.png"));
  const Sprite* front = nullptr;
  for (const char* picture : {"EattingView_Item", "EattingView_GlassAnim1.png"}) {
    for (const Sprite* food : seeAll(picture)) {
      if (food->scale() == 1 && table.contains(middleOf(food))) front = food;
    }
  }
  return front;
}

Point mouthNearest(Point at) {
  std::vector<Point> mouths;
  for (const Skeleton* diner : allOfKind<Skeleton>()) mouths.push_back(diner->toScreen()(kMouthInSkeleton));
  return std::ranges::min(mouths, {}, [&](Point mouth) { return distance(mouth, at); });
}

/// After the spoon has been dropped, the hand starts from where it fell, though the spoon is back in its bowl.
bool handMissesSpoon(Child& child) {
  if (!see("EattingView_PanCakeSpoon.png") || see("EattingView_PanCakeTavitho.png")) return false;
  const std::optional<Hint> hint = child.watchHand();
  const Sprite* spoon = see("EattingView_PanCakeSpoon.png");
  return hint && spoon && !boxOf(spoon).contains(hint->from);
}

void feedTheChildren(Child& child) {
  if (handMissesSpoon(child)) {
    return child.drag(middleOf(see("EattingView_PanCakeSpoon.png")), middleOf(see("EattingView_PanCakePanBack.png")));
  }
  if (child.followHand()) return;
  if (!foodOnTable() || child.waitUntil([] { return fingertip().has_value(); }, 1)) return;
  if (const Sprite* food = foodOnTable()) child.drag(middleOf(food), mouthNearest(middleOf(food)));
}

const Skill meal("EattingView_BG.png", feedTheChildren);

}  // namespace
}  // namespace player
