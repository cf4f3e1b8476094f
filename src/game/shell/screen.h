#pragma once

#include "game/shell/game_state.h"
#include "game/shell/opacity_state.h"
#include "game/shell/sprites.h"

namespace game {

inline constexpr Transition kSceneFade = Transition::fade(0.5);

/// The base of every scene: it takes each touch and keeps it in its own space, which the banner may have squeezed.
class Screen : public Layer {
 public:
  Point touchPoint;

  /// Whether the touch is in the node's box. The node need not be a direct child, nor be visible.
  bool touched(const Node* node) const;
  /// The same, while its opacity reads the given state.
  bool touchedAt(const Node* node, int state) const { return node->opacity() == state && touched(node); }
  /// The touch in another node's space.
  Point touchIn(const Node* space) const { return space->fromScreen(toScreen()(touchPoint)); }
  /// Where a node stands in this layer's space, whatever its parent.
  Point positionOf(const Node* node) const;

 protected:
  /// Shows the host's top banner, and fits the layer under it now and every second.
  void fitUnderTopBanner();

  virtual void touchBegan() {}
  virtual void touchMoved() {}
  virtual void touchEnded() {}
  /// Runs before `touchBegan`, for the buttons that a family of scenes has in common.
  virtual void touchFrameButtons() {}

 private:
  Claim onTouchBegan(Point onScreen) final;
  void onTouchMoved(Point onScreen) final;
  void onTouchEnded(Point onScreen) final;
};

/// The menus' more-games button: it cuts off other sounds and gives a little bounce.
void pressMoreGames(Node* button, const std::string& click, double firstScale, double secondScale);

}  // namespace game
