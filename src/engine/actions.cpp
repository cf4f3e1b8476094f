/*
 * Builds the timed changes to a node out of one Tween, which turns elapsed time into a part of the
 * way and hands it to a pose function. Each action supplies a begin function that runs when the
 * action is reached, reads the node's starting state and returns the pose. Describing an action
 * therefore touches no node, and one description can run many times. Immediate changes use
 * Action::instant instead, and blink and animate are put together from smaller actions.
 */
#include "engine/actions.h"

#include <algorithm>
#include <cmath>

#include "engine/engine.h"
#include "engine/progress_bar.h"
#include "engine/sprite.h"

namespace engine {
namespace {

/// Puts the node where it is after a part of the way, from 0 to exactly 1.
using Pose = std::function<void(double)>;

// Runs from 0 to 1 but dips below 0 first: an overshoot of 1.7 reaches about -0.1 at t = 0.42.
double backIn(double t, double overshoot) {
  return t * t * ((overshoot + 1) * t - overshoot);
}

double eased(Ease ease, double t) {
  constexpr double kOneEnd = 1.7;  // both of these overshoot by a tenth of the way
  constexpr double kBothEnds = 2.6;
  switch (ease) {
    case Ease::BackIn: return backIn(t, kOneEnd);
    // BackIn played backwards and upside down, so it rises to about 1.1 near the end.
    case Ease::BackOut: return 1 - backIn(1 - t, kOneEnd);
    // Each half covers half the way, which also halves its overshoot. That is why 2.6 is needed:
    // it dips to about -0.2, and half of that is -0.1.
    case Ease::BackInOut: return t < .5 ? backIn(2 * t, kBothEnds) / 2 : 1 - backIn(2 - 2 * t, kBothEnds) / 2;
    case Ease::Linear: break;
  }
  return t;
}

class Tween final : public Playback {
 public:
  Tween(Time length, Ease curve, Pose how) : duration(length), ease(curve), pose(std::move(how)) {}

  bool advance(Step& step) override {
    // Takes no more than the tween still needs. With 16 ms left and 10 needed, 6 remain for the
    // next action.
    const Time spent = std::min(step.left, duration - elapsed);
    step.left -= spent;
    elapsed += spent;
    const bool finished = elapsed == duration;
    // The end is set to exactly 1 instead of being computed, so the target is hit without
    // rounding. It also spares a tween of 0 s the division by its duration.
    pose(finished ? 1 : eased(ease, toSeconds(elapsed) / toSeconds(duration)));
    return finished;
  }

 private:
  Time duration;
  Time elapsed{};
  Ease ease;
  Pose pose;
};

/// `begin` reads the node's starting state and returns the pose.
template <class Begin>
Action tween(double seconds, Ease ease, Begin begin) {
  // A negative length becomes 0, so such a tween finishes on its first advance.
  const Time duration = std::max(toTime(seconds), Time{});
  return Action([=](Node& node) { return std::make_unique<Tween>(duration, ease, begin(node)); });
}

template <class Begin>
Action tween(double seconds, Begin begin) {
  return tween(seconds, Ease::Linear, std::move(begin));
}

// A cubic curve through the points. With four points, part 0.5 becomes 1.5, halfway between the
// second and the third. At part 1 the span is the last point and t is 0, which gives that point
// exactly. The list must not be empty.
Point onCurve(const std::vector<Point>& points, double part) {
  const int last = int(points.size()) - 1;
  // Clamping repeats the end points, so the first and last spans have the neighbours that their
  // slopes need.
  const auto point = [&](int index) { return points[std::clamp(index, 0, last)]; };
  const int span = int(part * last);
  const double t = part * last - span;
  const Point from = point(span);
  const Point to = point(span + 1);
  // The slope at a point is half the step between its two neighbours. Adjoining spans use the same
  // slope there, so the path has no kink.
  const Point leaving = (to - point(span - 1)) * .5;
  const Point arriving = (point(span + 2) - from) * .5;
  return lerp(from, to, t * t * (3 - 2 * t)) + leaving * (t * (1 - t) * (1 - t)) - arriving * (t * t * (1 - t));
}

}  // namespace

Action delay(double seconds) {
  // The pose does nothing; the tween merely uses up the time.
  return tween(seconds, [](Node&) { return [](double) {}; });
}

Action moveTo(Point target, double seconds, Ease ease) {
  return tween(seconds, ease, [=](Node& node) {
    return [=, &node, from = node.position()](double t) { node.setPosition(lerp(from, target, t)); };
  });
}

Action moveBy(Point offset, double seconds, Ease ease) {
  return tween(seconds, ease, [=](Node& node) {
    return [=, &node, from = node.position(), last = node.position()](double t) mutable {
      // Whatever moved the node since the last call shifts the start as well. With an offset of 10
      // from 0, the node is at 5 halfway; if something pushes it to 8, the start becomes 3 and the
      // move ends at 13.
      from = from + (node.position() - last);
      last = from + offset * t;
      node.setPosition(last);
    };
  });
}

Action jumpTo(Point target, double height, double seconds) {
  return tween(seconds, [=](Node& node) {
    return [=, &node, from = node.position()](double t) {
      // The added arc is 0 at both ends and exactly the height at t = 0.5, where 4 * 0.5 * 0.5 is
      // 1.
      node.setPosition(lerp(from, target, t) + Point{0, 4 * height * t * (1 - t)});
    };
  });
}

Action moveThrough(std::vector<Point> points, double seconds) {
  return tween(seconds, [points = std::move(points)](Node& node) {
    return [points, &node](double t) { node.setPosition(onCurve(points, t)); };
  });
}

Action place(Point target) {
  // With 0 s the first advance poses at 1, so the node jumps straight to the target.
  return moveTo(target, 0);
}

Action scaleTo(Scale target, double seconds, Ease ease) {
  return tween(seconds, ease, [=](Node& node) {
    return [=, &node, from = node.scale()](double t) {
      node.setScale({std::lerp(from.x, target.x, t), std::lerp(from.y, target.y, t)});
    };
  });
}

Action rotateTo(double degrees, double seconds, Ease ease) {
  return tween(seconds, ease, [=](Node& node) {
    return [=, &node, from = node.rotation()](double t) { node.setRotation(std::lerp(from, degrees, t)); };
  });
}

Action rotateBy(double degrees, double seconds, Ease ease) {
  return tween(seconds, ease, [=](Node& node) {
    return [=, &node, from = node.rotation()](double t) { node.setRotation(from + degrees * t); };
  });
}

Action swivelTo(double degrees, double seconds) {
  return tween(seconds, [=](Node& node) {
    return [=, &node, from = node.swivel()](double t) { node.setSwivel(std::lerp(from, degrees, t)); };
  });
}

Action skewTo(Point degrees, double seconds) {
  return tween(seconds, [=](Node& node) {
    return [=, &node, from = node.skew()](double t) { node.setSkew(lerp(from, degrees, t)); };
  });
}

Action fadeTo(int opacity, double seconds) {
  // From 0 to 255, 0.999 of the way gives 254; from 255 to 0 it gives 1.
  return tween(seconds, [=](Node& node) {
    // Cutting off the fraction rounds towards the start, which keeps the target for the very end.
    return [=, &node, from = node.opacity()](double t) { node.setOpacity(from + int((opacity - from) * t)); };
  });
}

Action fadeIn(double seconds) {
  return fadeTo(255, seconds);
}

Action fadeOut(double seconds) {
  return fadeTo(0, seconds);
}

Action tintTo(Colour target, double seconds) {
  return tween(seconds, [=](Node& node) {
    return [=, &node, from = node.colour()](double t) {
      // Rounds to the nearest step. The part stays between 0 and 1 here, so the mix lies between
      // two channel values and fits a byte.
      const auto mix = [t](int a, int b) { return std::uint8_t(std::lround(std::lerp(a, b, t))); };
      node.setColour({mix(from.red, target.red), mix(from.green, target.green), mix(from.blue, target.blue)});
    };
  });
}

Action appear() {
  return Action::instant(&Node::show);
}

Action vanish() {
  return Action::instant(&Node::hide);
}

Action blink(double seconds) {
  return sequence(vanish(), delay(seconds / 2), appear(), delay(seconds / 2), vanish());
}

Action removeSelf() {
  return Action::instant(&Node::remove);
}

Action showPicture(const std::string& picture) {
  // Holding the texture loads it now and keeps it loaded, so that showing it never stalls a frame.
  return Action::instant(
      [picture, loaded = assets().picture(picture)](Node& node) { dynamic_cast<Sprite&>(node).setPicture(picture); });
}

Action flip(bool mirrored) {
  // The cast to a reference throws std::bad_cast if the node is not a sprite.
  return Action::instant([mirrored](Node& node) { dynamic_cast<Sprite&>(node).setFlipped(mirrored); });
}

Action animate(const std::vector<std::string>& pictures, double secondsEach) {
  std::vector<Action> frames;
  frames.reserve(pictures.size());
  // The last picture gets its delay too, so three pictures at 0.1 s take 0.3 s. All the textures
  // are requested here, before the action starts.
  for (const std::string& picture : pictures) frames.push_back(sequence(showPicture(picture), delay(secondsEach)));
  return Action::inTurn(std::move(frames));
}

Action progressTo(double percentage, double seconds) {
  return tween(seconds, [=](Node& node) {
    // Cast once at the start, so a node of another kind throws there and not in every frame.
    auto& bar = dynamic_cast<ProgressBar&>(node);
    return [=, &bar, from = bar.percentage()](double t) { bar.setPercentage(std::lerp(from, percentage, t)); };
  });
}

Action sound(std::string name) {
  // Becomes an Action through the constructor for plain functions, as the sound needs no node.
  return [name = std::move(name)] { audio().play(name); };
}

}  // namespace engine
