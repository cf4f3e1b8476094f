#include "player/skill.h"

namespace player {
namespace {

/// The mop's head and the shower's water, from the finger.
Point workingEnd(const Sprite& tool) {
  if (tool.picture() == "mop.png") return {-21, -247};
  if (tool.picture() == "shower_use.png") return {-123, 0};
  return {};
}

void playBath(Child& child) {
  if (const Sprite* bubble = see("bubble.png")) {
    // Low bubbles are left to rise, and high ones could be behind a button.
    const Point at = middleOf(bubble);
    if (at.y > 560 && at.y < 760) child.tap(at);
    return;
  }
  child.followHand(workingEnd);
}

const Skill bath("bath_view_bg.png", playBath);

}  // namespace
}  // namespace player
