#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>

#include "game/shell/tool_scene.h"

namespace game::care {

using Step = std::function<void()>;

/// Thumbs wait this far left of their slots, and tables as far below theirs.
inline constexpr double kOffStage = 500;
inline constexpr Point kLowSlot{142, 52};
inline constexpr Point kHighSlot{142, 72};

inline Action slideBy(Point offset) {
  return moveBy(offset, 0.5, Ease::BackIn);
}
inline Action slideIn() {
  return slideBy({kOffStage, 0});
}
inline Action slideOut() {
  return slideBy({-kOffStage, 0});
}

struct Tool {
  Sprite* thumb;
  /// Without a picture for the hand, the thumb itself is dragged.
  std::string inHand;
  /// What is not seen while the tool is out, if anything.
  Node* hiddenWhileOut = thumb;
  int armed = kArmed;
  int taken = kTaken;
  Step picked = [] {};
  Step letGo = [] {};
};

/// The tool lands as soon as its box meets the target's.
struct Drop {
  const Node* target;
  Step landed;
  /// Where the hand goes, at first and after a let-go.
  Point hintTo = target->position() + ToolScene::kBesideIt;
  Point hintAgainTo = hintTo;
};

/// Two things to rub away, in any order and over any number of touches.
struct Rubbing {
  std::array<Sprite*, 2> targets;
  std::string sound;
  std::function<void(Point at)> oneGone;
  std::function<void(Point last)> bothGone;
};

/// How every step of the baby's care is offered and played. One thing is on offer at a time; a tool that is let go
/// too early flies home and is offered again.
class ToolCycle : public ToolScene {
 public:
  /// A thumb that waits to slide into its slot.
  Sprite* addThumb(const std::string& picture, Point slot);

  void awaitTap(Node* thing, Step tapped, int armed = kArmed);
  void awaitDrop(const Tool& tool, const Drop& drop);
  void awaitRubbing(const Tool& tool, const Rubbing& rubbing);

  /// For a held tool that the baby keeps: it flies to its target as others fly home.
  Action handOverAt(const Node* target) const { return flyHome(target); }

 protected:
  using ToolScene::ToolScene;

 private:
  struct Offer {
    Node* thing;
    int armed;
    int taken;
    Step touched;
  };
  struct Drag {
    Tool tool;
    Point home;
    Step moved;
    Step offerAgain;
  };

  void awaitPick(const Drag& drag, Point aim);
  void pickUp(const Drag& drag);
  void rubAway(const Rubbing& rubbing);
  Sprite* carried(const Tool& tool) const { return tool.inHand.empty() ? tool.thumb : heldTool; }

  void touchBegan() final;
  void touchMoved() final;
  void touchEnded() final;

  std::optional<Offer> offer;
  std::optional<Drag> dragging;
};

}  // namespace game::care
