/*
 * Runs each frame as input, then the stage's update, then drawing, and offers the one engine to
 * all callers through a global pointer. `launch` must come before `openView`, which reads the
 * application.
 */
#include "engine/engine.h"

#include <algorithm>

#include "engine/random.h"

namespace engine {
namespace {

Engine* theEngine = nullptr;

}  // namespace

Engine::Engine(const Services& machine, std::uint32_t seed)
    : services(machine), assets(machine), audio(assets, machine.mixer) {
  // The members are already built by now, so their constructors cannot use `current`.
  theEngine = this;
  seedRandom(seed);
}

Engine::~Engine() {
  theEngine = nullptr;
}

Engine& Engine::current() {
  return *theEngine;
}

void Engine::launch(Application& game) {
  application = &game;
  game.launchFinished();
}

void Engine::enterBackground() {
  input.cancelTouch();
  // Delivers the queued end of the touch now, ahead of the game's own background handling, not
  // with the next frame.
  input.dispatch(stage);
  if (application) application->enteredBackground();
}

void Engine::enterForeground() {
  if (application) application->enteredForeground();
}

void Engine::frame(double elapsedSeconds) {
  update(elapsedSeconds);
  // Asked again because the update may have stopped the animation.
  if (isAnimating) services.graphics.present(draw());
}

void Engine::update(double elapsedSeconds) {
  if (!isAnimating) return;
  input.dispatch(stage);
  // Rounded up, so that 30 frames of 1/60 s are never short of half a second.
  stage.update(std::chrono::ceil<Time>(std::chrono::duration<double>(std::clamp(elapsedSeconds, 0., kLongestStep))));
}

const DrawList& Engine::draw() {
  drawList.clear();
  stage.draw(drawList);
  return drawList;
}

Size Engine::openView(const std::string& title) {
  return services.graphics.openView(title, application->surfaceFormat());
}

}  // namespace engine
