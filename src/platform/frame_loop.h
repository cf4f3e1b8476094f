#pragma once

#include "engine/engine.h"
#include "platform/gl_graphics.h"

namespace platform {

/// Runs a launched engine until it ends. It sleeps between frames, and for as long as the animation is stopped.
void runFrames(engine::Engine& engine, const GlGraphics& graphics);

/// Plays the game on this machine from launch to end, and gives the exit status. What keeps it from starting is logged.
int run(engine::Application& game, engine::Host& host, engine::Log& log);

}  // namespace platform
