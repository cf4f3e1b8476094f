#include <array>

#include "engine/engine.h"
#include "player/skill.h"

namespace player {
namespace {

/// The good that each wish's picture shows.
constexpr std::array kWishedFor{3, 33, 36, 27, 10, 42, 5, 39, 35, 30, 26, 28, 13, 17, 14, 25, 20, 32};

/// The first good of the second shelf and of the third.
constexpr int kSecondShelf = 21;
constexpr int kThirdShelf = 33;

/// Waits until a pop-up's button has come to rest, and presses it.
bool pressIfOffered(Child& child, std::string_view button) {
  if (!see(button)) return false;
  child.wait(1);
  if (const Sprite* stillThere = see(button)) child.tap(stillThere);
  return true;
}

void earn(Child& child) {
  if (pressIfOffered(child, "next_btn.png")) return;
  const Sprite* newest = nullptr;
  bool caughtAny = false;
  for (const Sprite* sprite : seeAll()) {
    if (!sprite->picture().ends_with("_rupee.png")) continue;
    if (middleOf(sprite).y < kScreenCentre.y) {
      caughtAny = true;
    } else if (sprite->scale() == 1) {
      newest = sprite;
    }
  }
  // The hand stays until a five is caught, but one catch is enough to learn the game.
  if (!caughtAny && child.followHand()) return;
  if (newest) child.tap(newest);
  child.wait(0.45);
}

void fetch(Child& child, int good) {
  if (const Sprite* onShelf = see(numbered("shelf_%d_thumb", good))) {
    child.drag(middleOf(onShelf), middleOf(see("shopping_bag.png")));
  } else {
    const bool further = see("shelf.png") ? good >= kSecondShelf : good >= kThirdShelf;
    child.tap(see(further ? "next_btn_shopping.png" : "previous_btn.png"));
  }
  child.wait(1.2);
}

void goShopping(Child& child) {
  if (pressIfOffered(child, "back_btn.png")) return;
  for (int wish = 1; const int good : kWishedFor) {
    const Sprite* bubble = see(numbered("thought_%d.png", wish++));
    if (bubble && bubble->scale() == 1) return fetch(child, good);
  }
  child.wait(0.2);
}

const Skill earning("money_earning_BG.png", earn);
const Skill shopping("BG-shopping.png", goShopping);

}  // namespace
}  // namespace player
