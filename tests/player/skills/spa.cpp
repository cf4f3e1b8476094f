#include "player/skill.h"

namespace player {
namespace {

/// The finger goes just where the hand goes, which is enough for every tool. Any of the hair masks will do.
void treatTheMother(Child& child) {
  const auto pots = seeAll("Spa_Tool9");
  if (pots.size() < 3 || !fingertip()) {
    child.followHand();
  } else if (const auto hint = child.watchHand()) {
    child.press(middleOf(pots[child.choose(0, 2)]));
    child.glideTo(hint->to);
    child.rubUntil([] { return !see("Spa_UTool9"); }, 300);
  }
}

const Skill spa("Spa_BG.png", treatTheMother);

}  // namespace
}  // namespace player
