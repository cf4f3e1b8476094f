#pragma once

// What every scene is made with.

#include <string>

#include "engine/actions.h"
#include "engine/engine.h"
#include "engine/particle_effect.h"
#include "engine/sprite.h"

namespace game {

using namespace engine;

inline constexpr Point PARKED_POS{10000, 10000};

inline Sprite* createSprite(Node* parent, const std::string& file, Point position, const Look& look = {}) {
  return parent->add<Sprite>(position, look, file);
}

/// An unseen box: a probe that follows a tool, a mouth, a place to drop something.
inline Sprite* createMarker(Node* parent, Point position, Scale scale = 1) {
  return createSprite(parent, "CloseNormal.png", position, {.scale = scale, .visible = false});
}

/// Closed eyes that show for a moment now and then.
inline Sprite* createEyeBlink(Node* parent, const std::string& file, Point position) {
  Sprite* eyes = createSprite(parent, file, position, {.visible = false});
  eyes->run(forever(delay(2.5), appear(), delay(0.25), vanish()));
  return eyes;
}

/// Closed eyes that start shown, and then shut for half a second in every two.
inline Sprite* createSlowEyeBlink(Node* parent, const std::string& file, Point position) {
  Sprite* eyes = createSprite(parent, file, position);
  eyes->run(forever(delay(1), blink(1)));
  return eyes;
}

/// To one scale and then to the other, over and over.
inline Action pulse(double first, double second, double secondsEach) {
  return forever(scaleTo(first, secondsEach), scaleTo(second, secondsEach));
}

}  // namespace game
