#pragma once

#include <cstdint>

#include "game/shell/sprites.h"

namespace game {

/// The hints and rewards of the household scenes. A new hint does not stop the one before: `HideHand` does.
class Hand_Indication final : public Layer {
 public:
  /// A count of passes that outlasts any scene.
  static constexpr std::uint32_t kUntilHidden = -2U;

  Hand_Indication();

  void HideHand();
  void OneWayMove(Point from, Point to, int rotation, double wait, double scale, std::uint32_t times = kUntilHidden);
  void TapEffect(Point at, double wait = 0, double scale = 0.7, std::uint32_t times = kUntilHidden, int rotation = 0);
  /// A step's sparkle, or the stars of the finale, with its sound.
  void Particle(Point at, double wait, bool finale);
  void appriciation();

 private:
  Sprite* hand;
  ParticleEffect* toolParticle = nullptr;
  ParticleEffect* finaleParticle = nullptr;
};

}  // namespace game
