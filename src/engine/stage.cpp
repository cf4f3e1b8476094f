/*
 * Runs one scene at a time and swaps it for the next. A requested scene waits in pending until
 * update makes it the running one and the old one the leaving one. While a scene is leaving, draw
 * composes the transition from both.
 */
#include "engine/stage.h"

#include <cmath>

#include "engine/engine.h"

namespace engine {

void Stage::replaceScene(Scene next, Transition transition) {
  pending = std::move(next);
  change = transition;
  scheduler.abandonFrame();
}

void Stage::update(Time step) {
  if (pending) beginChange();
  if (leaving) {
    scheduler.coast(*leaving, step);
    changeElapsed += step;
    if (changeElapsed >= toTime(change.seconds)) endChange();
  }
  if (running && !isPaused) scheduler.update(*running, step);
  if (pending) beginChange();
}

void Stage::beginChange() {
  leaving = std::exchange(running, std::move(pending));
  changeElapsed = {};
  if (change.seconds <= 0) endChange();
}

void Stage::endChange() {
  leaving.reset();
  // Comes after the reset, as pictures that only the old scene held have no holder left by then.
  assets().releaseUnused();
}

void Stage::draw(DrawList& list) {
  if (!leaving) {
    if (running) painter.paint(*running, {}, list);
    return;
  }
  const double part = toSeconds(changeElapsed) / change.seconds;
  if (change.kind == Transition::Kind::Fade) {
    painter.paint(part < .5 ? *leaving : *running, {}, list);
    // Black is full at half time, just when the scenes are swapped; after a quarter of the time it
    // covers half.
    list.add(nullptr, {}, kScreenBox, tintOf(kBlack, 1 - std::abs(2 * part - 1)));
  } else {
    // The slide slows towards its end: at half time the seam is already at 75% of the width.
    const double seam = std::round(kScreenSize.width * (1 - (1 - part) * (1 - part)));
    // What a scene has parked beside the screen must not slide into view with it.
    const auto paintBetween = [&](const Layer& scene, double left) {
      list.setWindow({left, 0, left + kScreenSize.width, kScreenSize.height});
      painter.paint(scene, {left, 0}, list);
    };
    paintBetween(*leaving, seam);
    paintBetween(*running, seam - kScreenSize.width);
    list.setWindow(kScreenBox);
  }
}

}  // namespace engine
