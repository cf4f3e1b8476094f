/*
 * Turns a child's gestures into input for one finger and steps the game as it goes. Time passes
 * only in `frame`, which calls the hooks before and after each step. Since `afterFrame` may throw,
 * the finger's state is brought up to date before each frame, and a broken gesture can still be
 * ended with `lift`. The larger gestures are built from `press`, `moveTo` and `lift`, and
 * `followHand` joins them to what `watchHand` saw.
 */
#include "player/child.h"

#include <algorithm>
#include <sstream>

namespace player {
namespace {

constexpr Input::Finger kForefinger = 0;
// The longest move of a glide in one frame, so that the game sees points along the way.
constexpr double kGlideStep = 14;
constexpr double kHandPass = 2.7;
constexpr double kLongestPoke = 25;
// A fingertip that moves this far in one frame has jumped, and the jump says nothing about its
// heading.
constexpr double kLongestHandStep = 40;

}  // namespace

void Child::frame() {
  beforeFrame();
  machine.step();
  afterFrame();
}

void Child::wait(double seconds) {
  for (int frames = machine.framesIn(seconds); frames > 0; --frames) frame();
}

bool Child::waitUntil(const Condition& condition, double patience) {
  // The condition is checked before each frame, so one that already holds costs no time.
  for (int frames = machine.framesIn(patience); frames > 0 && !condition(); --frames) frame();
  return condition();
}

void Child::press(Point at) {
  lift();
  // Comes before the finger goes down, so a picture shows the screen that the child is answering.
  atStep();
  note("press", at);
  fingerAt = at;
  input().fingerDown(kForefinger, at);
  frame();
}

void Child::moveTo(Point to) {
  fingerAt = to;
  input().fingerMoved(kForefinger, to);
  frame();
}

void Child::lift() {
  if (!fingerAt) return;
  note("lift", *fingerAt);
  // The position is cleared before the frame runs, so a throw from there cannot lead to a second
  // release.
  input().fingerUp(kForefinger, *std::exchange(fingerAt, std::nullopt));
  frame();
}

void Child::releaseKey(int code) {
  input().keyReleased(code);
  frame();
}

void Child::tap(Point at) {
  press(at);
  lift();
}

void Child::glideTo(Point to) {
  const Point from = fingerAt.value();
  // A distance of 30 gives 3 moves of 10. There is at least one move, so the division below is
  // never by zero.
  const int steps = 1 + int(distance(from, to) / kGlideStep);
  for (int step = 1; step <= steps; ++step) moveTo(lerp(from, to, double(step) / steps));
  atStep();
}

void Child::drag(Point from, Point to) {
  press(from);
  glideTo(to);
  lift();
}

void Child::flick(Point from, Point to) {
  press(from);
  moveTo(to);
  lift();
}

void Child::rub(int moves) {
  rubUntil([] { return false; }, moves);
}

void Child::rubUntil(const Condition& done, int mostMoves) {
  for (int moves = 0; moves < mostMoves && !done(); ++moves) {
    // The sign outlasts the call, so single rubs also go to and fro instead of drifting off.
    wiggle = -wiggle;
    moveTo(fingerAt.value() + Point{wiggle, 0});
  }
}

const Sprite* Child::feelCarried() {
  // The old pointers are only compared, since a sprite may be gone after the frame.
  std::vector<std::pair<const Sprite*, Point>> before;
  for (const Sprite* sprite : seeAll()) before.emplace_back(sprite, sprite->position());
  rub(1);
  const Sprite* carried = nullptr;
  for (const Sprite* sprite : seeAll()) {
    const auto was = std::ranges::find(before, sprite, &decltype(before)::value_type::first);
    // `wiggle` still holds the move just made. What is carried has shifted by just that much; the
    // last match in the order of `seeAll` wins.
    if (was != before.end() && distance(sprite->position() - was->second, {wiggle, 0}) < 0.01) carried = sprite;
  }
  return carried;
}

std::optional<Hint> Child::watchHand() {
  if (!fingertip()) {
    wait(0.2);
    return std::nullopt;
  }
  std::vector<Point> tips;
  Point heading;
  std::optional<Point> last;
  for (int frames = machine.framesIn(kHandPass); frames > 0; --frames) {
    const std::optional<Point> tip = fingertip();
    if (tip) tips.push_back(*tip);
    if (tip && last && distance(*tip, *last) < kLongestHandStep) heading = heading + (*tip - *last);
    last = tip;
    frame();
  }
  // Orders the tips along the main heading. For a heading to the right, with tips from x = 200 to
  // 300, the hint goes from 200 to 300 whichever was seen first.
  const auto [from, to] =
      std::ranges::minmax(tips, {}, [&](Point tip) { return tip.x * heading.x + tip.y * heading.y; });
  // A shorter spread is taken for a poking hand, and so for a tap at the last tip. There is at
  // least one tip, as the hand was in sight at the start.
  return distance(from, to) > kLongestPoke ? Hint{from, to} : Hint{tips.back(), tips.back()};
}

bool Child::followHand(const std::function<Point(const Sprite&)>& workingEnd) {
  const std::optional<Hint> hint = watchHand();
  if (!hint) return false;
  // The picture of this step should have the hand in it.
  waitUntil([] { return fingertip().has_value(); }, 1);
  press(hint->from);
  if (!hint->isTap()) {
    rub(1);
    const Sprite* tool = feelCarried();
    // Brings the tool's working end, not the finger, to the goal: with the goal at (300, 200) and
    // the end at (20, -30) from the finger, the finger goes to (280, 230).
    glideTo(hint->to - (tool && workingEnd ? workingEnd(*tool) : Point{}));
    // `feelCarried` moves the finger itself, so the check is also the rubbing. It ends when
    // nothing comes along any more, or after 300 moves.
    for (int moves = 0; moves < 300 && feelCarried(); ++moves) {
      if (moves == 100) atStep();
    }
  }
  lift();
  return true;
}

void Child::note(const std::string& what, Point at) {
  std::ostringstream line;
  line << machine.now << " s: " << what << ' ' << at;
  diary.push_back(line.str());
  if (diary.size() > 16) diary.pop_front();
}

}  // namespace player
