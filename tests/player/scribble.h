#pragma once

#include "player/child.h"

namespace player {

/// A burst of what small hands do: taps, double taps, drags, early let-gos, second fingers, keys, the pop-up and
/// trips to the background. It may begin with the finger down, and stops if it has left the activity.
void scribble(Child& child);

}  // namespace player
