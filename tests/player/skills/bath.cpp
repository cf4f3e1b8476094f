#include "player/skill.h"

namespace player {
namespace {

void playBath(Child& child) {
  if (const Sprite* bubble = see("bubble.png")) {
    // Low bubbles are left to rise, and high ones could be behind a button.
    const Point at = middleOf(bubble);
    if (at.y > 560 && at.y < 760) child.tap(at);
    return;
  }
  child.followHand();
}

const Skill bath("bath_view_bg.png", playBath);

}  // namespace
}  // namespace player
