/*
 * Plays the kitchen's several activities, telling them apart at each call by what is in sight.
 * `playKitchen` tests for them in a fixed order and makes one move for the first that fits:
 * stirring, slicing, decorating a cone, or else feeding. Nothing is kept between calls.
 */
#include <cmath>

#include "player/skill.h"

namespace player {
namespace {

const Sprite* seeAnyOf(std::initializer_list<std::string_view> pictures) {
  for (const std::string_view picture : pictures) {
    if (const Sprite* sprite = see(picture)) return sprite;
  }
  return nullptr;
}

const Sprite* seeVegetable() {
  return seeAnyOf({"tomato_use", "capsicum_use", "onion_use", "mushroom_use"});
}

/// The wooden spoon in the pan, or the mixer in the bowl.
const Sprite* seeToolInPot() {
  // The same pictures also show a tool that is not in the pot, so only one in the right half of
  // the screen counts.
  const Sprite* tool = seeAnyOf({"spoon_mixer", "Grinder_"});
  return tool && middleOf(tool).x > kScreenCentre.x ? tool : nullptr;
}

const Sprite* chooseOneOf(Child& child, std::string_view picture) {
  const auto things = seeAll(picture);
  return things.empty() ? nullptr : things[child.choose(0, int(things.size()) - 1)];
}

void stir(Child& child) {
  constexpr Point kOverPot{530, 385};
  child.press(middleOf(seeToolInPot()));
  // Circles the pot until the tool is gone. At 0.2 radians a move, a turn takes about 31 moves, so
  // the limit of 130 is some four turns.
  for (int move = 0; move < 130 && seeToolInPot(); ++move) {
    child.moveTo(kOverPot + Point{50 * std::cos(move * 0.2), 20 * std::sin(move * 0.2)});
  }
}

// Compares the vegetable's place across one frame. At rest, it needs what the hand shows; on the
// move, it is cut by a stroke from right to left, once its height is between 500 and 800.
void slice(Child& child) {
  const Point before = middleOf(seeVegetable());
  child.frame();
  if (!seeVegetable()) return;
  const Point now = middleOf(seeVegetable());
  if (now == before) {
    child.followHand();
  } else if (500 < now.y && now.y < 800) {
    child.drag(now + Point{200, -110}, now + Point{-40, -30});
  }
}

void decorateCone(Child& child) {
  const Sprite* done = see("Done.png");
  // Done is tapped in one call of four, so the cone usually gets several more choices first.
  if (done && child.choose(0, 3) == 0) return child.tap(done);
  for (const std::string_view kind : {"cream_panel_", "topping_", "button_"}) {
    if (const Sprite* choice = chooseOneOf(child, kind)) child.tap(choice);
  }
  child.wait(0.7);
}

/// The hand shows only the first slice and the first chocolate.
void feedWhatIsLeft(Child& child) {
  for (const std::string_view kind : {"pizza_slice_", "Chocolate_thumb_"}) {
    if (const Sprite* food = chooseOneOf(child, kind)) {
      const Point mouth = middleOf(see("Character_1.png")) + Point{0, 160};
      return child.drag(middleOf(food), mouth);
    }
  }
}

void playKitchen(Child& child) {
  if (seeToolInPot()) return stir(child);
  if (seeVegetable()) return slice(child);
  if (see("pizza_blank.png")) return;
  if (seeAnyOf({"Panal.png", "button_"})) return decorateCone(child);
  // The hand gets 1.5 seconds to appear before the food is chosen without it.
  if (child.waitUntil([] { return fingertip().has_value(); }, 1.5)) {
    child.followHand();
  } else {
    feedWhatIsLeft(child);
  }
}

const Skill kKitchen("Eating_View_BG.png", playKitchen);

}  // namespace
}  // namespace player
