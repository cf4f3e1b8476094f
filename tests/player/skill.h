#pragma once

#include <string_view>

#include "player/child.h"

namespace player {

/// How to play one scene, which the child knows by a picture on it. Each file of skills/ defines one at file scope.
///
/// `move` looks at the screen and makes the next move, or waits a little. It remembers nothing from one call to the
/// next, so that the child can take over at any moment. The pop-up and the next button are not its concern.
class Skill {
 public:
  using Move = void (*)(Child&);

  Skill(std::string_view knownBy, Move move);

  /// The move for the scene in sight, or null.
  static Move forScene();
};

}  // namespace player
