#pragma once

#include "engine/draw_list.h"
#include "engine/node.h"
#include "engine/painter.h"
#include "engine/scheduler.h"

namespace engine {

struct Transition {
  enum class Kind { Fade, SlideFromLeft };

  /// Out to black and in again.
  static constexpr Transition fade(double seconds) { return {Kind::Fade, seconds}; }
  static constexpr Transition slideFromLeft(double seconds) { return {Kind::SlideFromLeft, seconds}; }

  Kind kind = Kind::Fade;
  double seconds = 0;
};

/// Holds the running scene and changes it for the next.
class Stage {
 public:
  /// Takes effect when the running handler returns: the old scene then gets no further event, action or timer.
  /// The new one runs during the transition, and gets input after it.
  void replaceScene(Scene next, Transition transition = {});
  /// Stops actions, timers, particles and skeletons. Input still arrives.
  void pause() { isPaused = true; }
  void resume() { isPaused = false; }
  bool paused() const { return isPaused; }

  Layer* scene() const { return running.get(); }
  bool changingScene() const { return pending || leaving; }

  void update(Time step);
  void draw(DrawList& list);

 private:
  void beginChange();
  void endChange();

  Scene running;
  Scene pending;
  Scene leaving;
  Transition change;
  Time changeElapsed{};
  bool isPaused = false;
  Scheduler scheduler;
  Painter painter;
};

}  // namespace engine
