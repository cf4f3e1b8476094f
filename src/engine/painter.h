#pragma once

#include <vector>

#include "engine/draw_list.h"
#include "engine/node.h"

namespace engine {

/// Turns a scene into draw commands, back to front.
class Painter {
 public:
  void paint(const Node& scene, Point offset, DrawList& list);

 private:
  struct Lifted {
    const Node* node;
    Transform toScreen;
  };

  void visit(const Node& node, const Transform& parentToScreen, DrawList& list);

  std::vector<Lifted> lifted;
};

}  // namespace engine
