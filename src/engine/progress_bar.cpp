/*
 * Draws the uncovered part by cutting the box and the stretch of texture by the same fraction, so
 * the picture is cropped and not squashed.
 */
#include "engine/progress_bar.h"

#include "engine/draw_list.h"

namespace engine {

void ProgressBar::draw(DrawList& list, const Transform& toScreen) const {
  if (!texture() || filled == 0) return;
  const double across = from == From::Left ? filled / 100 : 1;
  const double up = from == From::Bottom ? filled / 100 : 1;
  list.add(texture(), toScreen, Box::of({size().width * across, size().height * up}),
           tintOf(colour(), opacity() / 255.), {.top = 1 - up, .right = across});
}

}  // namespace engine
