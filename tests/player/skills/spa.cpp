#include "player/skill.h"

namespace player {
namespace {

/// The shower's water, the dryer's air and the tattoo's spray, from the finger.
Point workingEnd(const Sprite& tool) {
  if (tool.picture() == "Spa_UseT4.png") return {-68, -40};
  if (tool.picture() == "Spa_UseT10.png") return {120, 41};
  if (tool.picture().starts_with("Spa_UseT12")) return {-110, 40};
  return {};
}

/// Any of the hair masks will do.
void treatTheMother(Child& child) {
  const auto pots = seeAll("Spa_Tool9");
  if (pots.size() < 3 || !fingertip()) {
    child.followHand(workingEnd);
  } else if (const auto hint = child.watchHand()) {
    child.press(middleOf(pots[child.choose(0, 2)]));
    child.glideTo(hint->to);
    child.rubUntil([] { return !see("Spa_UTool9"); }, 300);
  }
}

const Skill spa("Spa_BG.png", treatTheMother);

}  // namespace
}  // namespace player
