/*
 * A sprite that claims touches and passes their phases to one handler.
 */
#pragma once

#include <functional>
#include <utility>

#include "engine/sprite.h"

namespace engine {

enum class TouchPhase { Began, Moved, Ended };

/// A picture that swallows the touches that begin on it.
class Button : public Sprite {
 public:
  using Handler = std::function<void(TouchPhase)>;

  explicit Button(
      const std::string& picture, Handler onTouch = [](TouchPhase) {})
      : Sprite(picture), handler(std::move(onTouch)) {}

 private:
  Claim onTouchBegan(Point onScreen) override {
    // `visible` tells only of the node itself, so a hidden ancestor has to be looked for.
    for (const Node* node = this; node; node = node->parent()) {
      if (!node->visible()) return Claim::Pass;
    }
    // Testing in the button's own space keeps the hit area exact when it is turned.
    if (!Box::of(size()).contains(fromScreen(onScreen))) return Claim::Pass;
    handler(TouchPhase::Began);
    return Claim::Swallow;
  }
  // Not tested against the box: the finger may have slid off.
  void onTouchMoved(Point) override { handler(TouchPhase::Moved); }
  void onTouchEnded(Point) override { handler(TouchPhase::Ended); }

  Handler handler;
};

}  // namespace engine
