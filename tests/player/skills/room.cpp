/*
 * Furnishes the room one tap at a time, and works out from the screen alone what is still lacking.
 */
#include "player/skill.h"

namespace player {
namespace {

bool furnished(int category) {
  return see(numbered("RoomDecorationUseItem%d_", category)) != nullptr;
}

void decorate(Child& child) {
  child.wait(1.6);
  // The first category without an item in the room gets the tap: on one of its thumbs if they are
  // out, otherwise on its button.
  for (int category = 1; category <= 8; ++category) {
    if (furnished(category)) continue;
    if (const auto thumbs = seeAll(numbered("RoomDecoration_Thumb%d_", category)); !thumbs.empty()) {
      return child.tap(thumbs[child.choose(0, int(thumbs.size()) - 1)]);
    }
    if (const Sprite* button = see(numbered("RoomDecoration_Button%d", category))) return child.tap(button);
  }
  if (const Sprite* done = see("PanelDone.png")) return child.tap(done);
  const Sprite* next = see("RoomDecoration_NextBtn.png");
  const Sprite* previous = see("RoomDecoration_PrvBtn.png");
  // With nothing else to tap, the more opaque arrow is taken, which turns the panel the way it can
  // still go.
  if (next && previous) child.tap(next->opacity() > previous->opacity() ? next : previous);
}

const Skill skill("RoomDecoration_BG.png", decorate);

}  // namespace
}  // namespace player
