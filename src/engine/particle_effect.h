#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/node.h"
#include "engine/particle_recipe.h"
#include "engine/services.h"

namespace engine {

/// Emits from the moment it is made, for the duration its file gives. The particles move with the node.
/// None of them is stored: each is worked out from its number and its age when it is drawn.
class ParticleEffect : public Node {
 public:
  static constexpr double kEndless = -1;

  explicit ParticleEffect(const std::string& file);
  ParticleEffect(const std::string& file, double seconds) : ParticleEffect(file) { duration = seconds; }

  const std::string& file() const { return name; }
  bool emitting() const { return clock < emissionEnd(); }
  /// Those already emitted live out their time.
  void stop();
  /// Starts afresh.
  void restart();

 private:
  void advance(double seconds) override { clock += seconds; }
  void draw(DrawList& list, const Transform& toScreen) const override;
  void drawParticle(DrawList& list, const Transform& toScreen, std::uint64_t number, double age) const;
  double emissionEnd() const;

  std::string name;
  std::shared_ptr<const ParticleRecipe> recipe;
  std::vector<std::shared_ptr<Texture>> textures;
  std::uint64_t seed;
  double duration = 0;
  double clock = 0;
  std::optional<double> stoppedAt;
};

}  // namespace engine
