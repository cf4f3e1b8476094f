#include <algorithm>

#include "player/skill.h"

namespace player {
namespace {

void followHand(Child& child) {
  child.followHand();
}

void playWard(Child& child) {
  // The hand that shows the curtain points past the edge of the screen.
  const std::optional<Point> tip = fingertip();
  if (!tip || kScreenBox.contains(*tip)) return followHand(child);
  child.wait(0.5);
  child.tap({std::min(tip->x, kScreenBox.right - 1), tip->y});
}

const Skill home("baby_born_view_bg.png", followHand);
const Skill ride("ambulance_bg_animation_", [](Child& child) { child.wait(0.2); });
const Skill ward("baby_born_view_hospital_bg.png", playWard);

}  // namespace
}  // namespace player
