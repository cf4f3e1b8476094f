/*
 * Sets up the engine's services, launches the game and drives it frame by frame. Each round
 * collects the waiting events, translates them, advances the engine by the time elapsed and sleeps
 * until the next frame is due.
 */
#include "platform/frame_loop.h"

#include <algorithm>
#include <cstdlib>
#include <random>
#include <thread>

#include "engine/clock.h"
#include "platform/asset_folder.h"
#include "platform/events.h"
#include "platform/sdl_mixer.h"

namespace platform {
namespace {

using Clock = std::chrono::steady_clock;

std::vector<SDL_Event> pendingEvents() {
  std::vector<SDL_Event> events;
  SDL_PumpEvents();
  // SDL_PeepEvents does not pump, hence the call above. SDL_GETEVENT takes each event off the
  // queue.
  for (SDL_Event event; SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0;) {
    events.push_back(event);
  }
  return events;
}

}  // namespace

void runFrames(engine::Engine& engine, const GlGraphics& graphics) {
  EventTranslator translator(engine);
  Clock::time_point lastFrame = Clock::now();
  Clock::time_point due = lastFrame;
  while (!engine.ended()) {
    if (!engine.animating()) {
      // With a null pointer the event stays in the queue for pendingEvents. Resetting both times
      // keeps the pause out of the next frame's elapsed time.
      SDL_WaitEvent(nullptr);
      lastFrame = due = Clock::now();
    }
    const std::vector<SDL_Event> events = pendingEvents();
    translator.translate(events, graphics.windowSize());

    const Clock::time_point now = Clock::now();
    engine.frame(engine::toSeconds(now - std::exchange(lastFrame, now)));

    // Time spent waiting for vertical sync counts towards the interval, and a late frame is not caught up on.
    due = std::max(due + engine::toTime(engine.frameInterval()), Clock::now());
    // With an interval of 16 ms, a frame that took 5 ms sleeps for 11. One that took 40 ms does
    // not sleep, and the next is due 16 ms from then.
    std::this_thread::sleep_until(due);
  }
}

int run(engine::Application& game, engine::Host& host, engine::Log& log) {
  try {
    AssetFolder files(installedAssets());
    GlGraphics graphics;
    SdlMixer mixer;
    // Declared last, so it is destroyed before the services it was given.
    engine::Engine engine({files, graphics, mixer, host, log}, std::random_device{}());
    engine.launch(game);
    runFrames(engine, graphics);
    return EXIT_SUCCESS;
  } catch (const std::runtime_error& failure) {
    log.error(failure.what());
    return EXIT_FAILURE;
  }
}

}  // namespace platform
