/*
 * Answers questions about the screen by walking the running scene's tree, each parent before its
 * children. `seeAll` does the filtering, and `see` and `fingertip` build on it. The pointers
 * returned are borrowed from the scene, so look again after a frame that may have removed nodes.
 */
#include "player/sight.h"

#include <algorithm>
#include <stdexcept>

#include "engine/engine.h"

namespace player {
namespace {

// A false from `visit` skips the node's children, but not its siblings.
template <class Visit>
void walk(const Node& node, const Visit& visit) {
  if (!visit(node)) return;
  for (const auto& child : node.children()) walk(*child, visit);
}

}  // namespace

Box boxOf(const Node* node) {
  return node->toScreen()(Box::of(node->size()));
}

// Clips the box to the screen first. A node reaching from x = -200 to 300 gives 150, where its
// whole box would give 50, close to the edge.
Point middleOf(const Node* node) {
  const Box box = boxOf(node);
  return Box{std::max(box.left, 0.), std::max(box.bottom, 0.), std::min(box.right, kScreenBox.right),
             std::min(box.top, kScreenBox.top)}
      .centre();
}

// Hiding is inherited from the parents, but opacity is read from the node alone.
bool inSight(const Node* node) {
  for (const Node* above = node; above; above = above->parent()) {
    if (!above->visible()) return false;
  }
  return node->opacity() > 0 && node->toScreen().areaFactor() != 0 && boxOf(node).intersects(kScreenBox);
}

void forEachNode(const std::function<void(const Node&)>& visit) {
  walk(*stage().scene(), [&](const Node& node) {
    visit(node);
    return true;
  });
}

std::vector<const Sprite*> seeAll(std::string_view picture) {
  std::vector<const Sprite*> seen;
  walk(*stage().scene(), [&](const Node& node) {
    // Only a hidden node cuts off its whole branch. One that is transparent or off the screen may
    // still have children in sight.
    if (!node.visible()) return false;
    const auto* sprite = dynamic_cast<const Sprite*>(&node);
    if (sprite && sprite->texture() && sprite->picture().starts_with(picture) && inSight(sprite))
      seen.push_back(sprite);
    return true;
  });
  return seen;
}

const Sprite* see(std::string_view picture) {
  const auto seen = seeAll(picture);
  return seen.empty() ? nullptr : seen.back();
}

const Sprite* spriteWith(std::string_view picture) {
  for (const Sprite* sprite : allOfKind<Sprite>()) {
    if (sprite->picture() == picture) return sprite;
  }
  throw std::runtime_error("the scene has no " + std::string(picture));
}

std::optional<Point> fingertip() {
  for (const Sprite* hand : seeAll("Hand")) {
    const Size size = hand->size();
    // Both offsets are in the picture's own space, so they turn and scale with the hand.
    if (hand->picture() == kGuidingHand) return hand->toScreen()(size.centre() + Point{0, 50});
    if (hand->picture() == kHouseholdHand) return hand->toScreen()(Point{0.3 * size.width, size.height});
  }
  return std::nullopt;
}

}  // namespace player
