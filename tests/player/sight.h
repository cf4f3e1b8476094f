#pragma once

// What there is to see on the screen. All points and boxes here are in screen space.

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/sprite.h"

namespace player {

using namespace engine;

inline constexpr std::string_view kGuidingHand = "Hand.png";
inline constexpr std::string_view kHouseholdHand = "Hand_Indication.png";

Box boxOf(const Node* node);
/// The middle of the part that is on the screen.
Point middleOf(const Node* node);
/// Shown, with all its parents, not wholly transparent, not scaled to nothing, and on the screen.
bool inSight(const Node* node);

/// Every node of the running scene, back to front, in sight or not.
void forEachNode(const std::function<void(const Node&)>& visit);

template <class Kind>
std::vector<const Kind*> allOfKind() {
  std::vector<const Kind*> found;
  forEachNode([&](const Node& node) {
    if (const auto* one = dynamic_cast<const Kind*>(&node)) found.push_back(one);
  });
  return found;
}

/// The sprites in sight, back to front, whose picture's name starts so.
std::vector<const Sprite*> seeAll(std::string_view picture = "");
/// The frontmost of them, or null.
const Sprite* see(std::string_view picture);
/// For tests: the first sprite with just that picture, in sight or not. Throws if there is none.
const Sprite* spriteWith(std::string_view picture);

/// Where the hint hand points now, if it shows.
std::optional<Point> fingertip();

}  // namespace player
