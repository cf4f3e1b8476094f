#pragma once

#include <optional>

#include "game/shell/screen.h"

namespace game {

struct FrameLayout {
  Point levelButton;
  Point moreGamesButton;
  std::optional<Point> nextButton;
};

inline constexpr FrameLayout kButtonsTopLeft{{68.4, 927.38}, {168.4, 927.38}, Point{268.4, 927.38}};
inline constexpr FrameLayout kButtonsTopRight{{615, 927.38}, {715, 927.38}, Point{715, 827.38}};

/// What surrounds every activity: the banner, and the buttons for the map, more games and the next level.
/// A touch on one of them still goes on to `touchBegan`.
class ActivitySceneFrame : public Screen {
 protected:
  /// `nextLevel` is where the next button leads; a scene that never shows that button needs none.
  explicit ActivitySceneFrame(int nextLevel = 0);

  /// A scene calls this once it has added its own nodes. The next button starts hidden.
  void addFrameButtons(const FrameLayout& layout);
  void openExitPopUp();

  Sprite* levelButton = nullptr;
  Sprite* moreGamesButton = nullptr;
  Sprite* nextButton = nullptr;

 private:
  void touchFrameButtons() final;

  int followingLevel;
};

}  // namespace game
