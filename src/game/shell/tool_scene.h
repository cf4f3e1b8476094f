#pragma once

#include <optional>
#include <string>

#include "game/shell/guided_scene.h"
#include "game/shell/loop_sound.h"

namespace game {

/// Rubbing up brings a target from 0 to 250, rubbing down from 255 to 10.
enum class Rub { Up, Down };

/// Where a tool works, from the finger. A tool without a probe works with its whole box.
using Probe = std::optional<Point>;
inline constexpr Probe kAtTheFinger = Point{};
inline constexpr Probe kWholeTool;

/// What comes out of a tool, and where, from the tool's bottom-left corner.
struct Spray {
  const char* file;
  Point nozzle;
  Look look{.z = -1};
  Colour colour = kWhite;
};

/// The cycle that the spa, the ward, the bath and the baby's care share: a thumb is offered with a hint, the child
/// picks up its tool, rubs or drops it, is praised, and the tool flies home.
class ToolScene : public GuidedScene {
 public:
  /// Puts the hand's fingertip, not its middle, on a thing.
  static constexpr Point kBesideIt{-30, 0};
  static constexpr Point kToolPark{20000, 20000};

  /// The one sprite that shows whichever tool is in the hand.
  Sprite* heldTool = nullptr;
  LoopSound loopSound;

  /// Adds the held tool and its unseen probe, in front of what the scene has so far.
  void addHeldTool(double probeScale = 1);

  /// Arms a thumb. Its hint starts, and touches are taken again, 0.2 s later.
  void offerDrag(Node* thumb, const Node* target, int armed = kArmed);
  void offerTap(Node* thumb, int armed = kArmed);
  /// Ends the hint, also a drag hint that is yet to start, locks out other touches and marks the thumb.
  void take(Node* thumb, int taken = kTaken);
  /// Puts a tool under the finger.
  void hold(const std::string& picture, Probe probe = kWholeTool, Point anchor = {0.5, 0.5});
  /// Brings the held tool and its probe after the finger.
  void carry();
  bool toolTouches(const Node* target) const;
  /// For the held tool: back to its thumb in 0.5 s, and out of sight.
  Action flyHome(const Node* thumb) const;

  /// One move in contact with the target. Starts the work sound, and tells whether this move finished the target.
  bool rub(Node* target, Rub direction, const std::string& workSound);

  /// The held tool has one spray at a time.
  void startSpray(const Spray& spray);
  /// What is already in the air lives out its time.
  void stopSpray();
  bool spraying() const { return toolParticle != nullptr; }

  void sparkle(Point at) { sparkle(at, sparkleEffect); }
  void sparkle(Point at, const std::string& file);
  void chimeAndPraise();
  void stepPraise(Point at);

 protected:
  ToolScene(int nextLevel, std::string sparkleFile) : GuidedScene(nextLevel), sparkleEffect(std::move(sparkleFile)) {}

 private:
  std::string sparkleEffect;
  Sprite* contactProbe = nullptr;
  Probe heldProbe;
  ParticleEffect* toolParticle = nullptr;
};

}  // namespace game
