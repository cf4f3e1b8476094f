#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <random>
#include <string>

#include "player/sight.h"
#include "support/test_machine.h"

namespace player {

/// What the hint hand shows, by where its fingertip goes.
struct Hint {
  Point from;
  Point to;

  bool isTap() const { return from == to; }
};

/// Plays as a child would: it looks at the screen, and answers with touches and keys through the real input path.
/// Its gestures take game time, and a scene may be replaced during any of them: it must look again afterwards.
class Child {
 public:
  using Condition = std::function<bool()>;

  Child(support::TestMachine& game, std::uint32_t seed) : machine(game), whims(seed) {}

  void frame();
  void wait(double seconds);
  /// Tells whether it came true in time.
  bool waitUntil(const Condition& condition, double patience = 10);

  /// Each of these takes one frame. A finger that is still down is lifted before it presses again.
  void press(Point at);
  void moveTo(Point to);
  void lift();
  void releaseKey(int code);
  std::optional<Point> finger() const { return fingerAt; }

  void tap(Point at);
  void tap(const Node* node) { tap(middleOf(node)); }
  /// Moves the finger in a straight line, over several frames.
  void glideTo(Point to);
  void drag(Point from, Point to);
  /// A whole drag in a single move, so that nothing on the way counts.
  void flick(Point from, Point to);
  /// Moves the finger to and fro about where it is, once a frame.
  void rub(int moves);
  void rubUntil(const Condition& done, int mostMoves = 600);
  /// Moves the finger a little, and gives the frontmost sprite that came along.
  const Sprite* feelCarried();

  /// Watches the hand for one pass. Gives nothing, after a moment, if no hand shows.
  std::optional<Hint> watchHand();
  /// Presses where the hand points; then takes what it picked up to where the hand goes, and rubs there for as long
  /// as it stays in the hand. `workingEnd` says where a tool works, from the finger. Tells whether there was a hand.
  bool followHand(const std::function<Point(const Sprite& tool)>& workingEnd = {});

  /// The child's own choices, from `lowest` to `highest`; they leave the game's random draws alone.
  int choose(int lowest, int highest) { return std::uniform_int_distribution(lowest, highest)(whims); }
  const std::deque<std::string>& lastTouches() const { return diary; }

  support::TestMachine& machine;
  std::function<void()> beforeFrame = [] {};
  /// Called after each frame. It may throw, to break off whatever the child is doing.
  std::function<void()> afterFrame = [] {};
  /// Called when there is something worth a picture: about to press, and at the end of a glide.
  std::function<void()> atStep = [] {};

 private:
  void note(const std::string& what, Point at);

  std::mt19937 whims;
  std::optional<Point> fingerAt;
  double wiggle = 3;
  std::deque<std::string> diary;
};

}  // namespace player
