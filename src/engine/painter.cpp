/*
 * Walks the node tree depth first, passing each node's transform down to its children, and draws
 * as it goes. Nodes with a nonzero global order wait in `lifted` until the walk is over, so even a
 * negative order lands above the rest.
 */
#include "engine/painter.h"

#include <algorithm>

namespace engine {

void Painter::paint(const Node& scene, Point offset, DrawList& list) {
  visit(scene, Transform::shift(offset), list);
  // Stable, so nodes of equal order keep the order of the walk.
  std::ranges::stable_sort(lifted, {}, [](const Lifted& entry) { return entry.node->globalOrder(); });
  for (const Lifted& entry : lifted) entry.node->draw(list, entry.toScreen);
  lifted.clear();
}

void Painter::visit(const Node& node, const Transform& parentToScreen, DrawList& list) {
  if (!node.visible()) return;
  const Transform toScreen = parentToScreen * node.toParent();
  if (toScreen.areaFactor() == 0) return;

  const auto& children = node.children();
  auto child = children.begin();
  for (; child != children.end() && (*child)->z() < 0; ++child) visit(**child, toScreen, list);
  if (node.globalOrder() == 0) {
    node.draw(list, toScreen);
  } else {
    lifted.push_back({&node, toScreen});
  }
  for (; child != children.end(); ++child) visit(**child, toScreen, list);
  node.afterChildrenDrawn(list);
}

}  // namespace engine
