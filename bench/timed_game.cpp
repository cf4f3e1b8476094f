/*
 * Splits each frame of a played game into its own work, which ends when the draw list is ready,
 * and the whole frame, which ends when the GPU is done. The constructor draws the first picture
 * before it hooks beginFrame and endFrame in, so that picture enters no timing. endFrame compares
 * the scene and the file count with what beginFrame noted.
 */
#include "timed_game.h"

#include <GLES2/gl2.h>
#include <SDL_video.h>

#include "measures.h"

namespace bench {

TimedGame::TimedGame() {
  SDL_GL_SetSwapInterval(0);
  graphics.present(run.machine.engine.draw());
  glFinish();
  run.child.beforeFrame = [this] { beginFrame(); };
  run.watcher = [this] { endFrame(); };
  run.child.afterFrame = run.watcher;
}

void TimedGame::beginFrame() {
  sceneBefore = engine::stage().scene();
  filesReadBefore = run.machine.files.timesRead;
  frameStart = now();
}

void TimedGame::endFrame() {
  const engine::DrawList& list = run.machine.engine.draw();
  timings.ownWork.push_back(now() - frameStart);

  const bool built = engine::stage().scene() != sceneBefore;
  const bool loaded = run.machine.files.timesRead != filesReadBefore;
  const bool sampled = ++frames % drawEvery == 0;
  if (built || loaded || sampled) {
    graphics.present(list);
  } else {
    // Or what the frame paints on a canvas would be charged to the next one drawn.
    graphics.paintWaiting();
  }
  // Undrawn frames wait too, or their canvas painting could run on into the next frame's time.
  glFinish();

  const double whole = now() - frameStart;
  if (sampled) timings.drawn.push_back(whole);
  if (built) {
    // A frame that builds a scene and reads files counts as a build alone.
    timings.sceneBuild = std::max(timings.sceneBuild, whole);
  } else if (loaded) {
    timings.loading = std::max(timings.loading, whole);
  }
}

}  // namespace bench
