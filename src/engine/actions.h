#pragma once

// The actions that scenes are written in. Times are in seconds; an action of 0 s takes effect at once.

#include <string>
#include <vector>

#include "engine/action.h"
#include "engine/geometry.h"

namespace engine {

/// The back easings overshoot: at the start, at the end, or at both.
enum class Ease { Linear, BackIn, BackOut, BackInOut };

Action delay(double seconds);

Action moveTo(Point target, double seconds, Ease ease = Ease::Linear);
/// Adds to whatever else moves the node meanwhile.
Action moveBy(Point offset, double seconds, Ease ease = Ease::Linear);
/// One arc that rises `height` above the straight line.
Action jumpTo(Point target, double height, double seconds);
/// A smooth curve through all the points, from the first, with the same time between any two.
Action moveThrough(std::vector<Point> points, double seconds);
Action place(Point target);

Action scaleTo(Scale target, double seconds, Ease ease = Ease::Linear);
Action rotateTo(double degrees, double seconds, Ease ease = Ease::Linear);
Action rotateBy(double degrees, double seconds, Ease ease = Ease::Linear);
/// Turns about the vertical axis, like a hanging sign.
Action swivelTo(double degrees, double seconds);
Action skewTo(Point degrees, double seconds);

/// The opacity reads `opacity` only once the fade has ended.
Action fadeTo(int opacity, double seconds);
Action fadeIn(double seconds);
Action fadeOut(double seconds);
Action tintTo(Colour target, double seconds);

Action appear();
Action vanish();
/// Shows the node for the second half of the time, and ends hidden.
Action blink(double seconds);
Action removeSelf();

/// For sprites.
Action showPicture(const std::string& picture);
Action flip(bool mirrored);
/// Shows the pictures in turn and stays on the last.
Action animate(const std::vector<std::string>& pictures, double secondsEach);

/// For progress bars.
Action progressTo(double percentage, double seconds);

/// Plays a sound effect once.
Action sound(std::string name);

}  // namespace engine
