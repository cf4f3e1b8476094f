/*
 * Each update first walks the tree, letting nodes advance, dropping what has stopped or been
 * removed, and copying the live tasks into two lists; only then does it run them. Callbacks can
 * therefore change the tree without disturbing a loop, and the shared pointers keep each task
 * alive until the lists are cleared.
 */
#include "engine/scheduler.h"

#include <algorithm>

namespace engine {
namespace {

template <class Tasks>
void gatherLive(Tasks& own, Tasks& all) {
  if (own.empty()) return;
  std::erase_if(own, [](const auto& task) { return task->stopped; });
  all.insert(all.end(), own.begin(), own.end());
}

constexpr auto kSerial = [](const auto& task) { return task->serial; };

}  // namespace

void Scheduler::update(Node& scene, Time step) {
  gather(scene, toSeconds(step));
  runActions(step);
  runTimers(step);
  actions.clear();
  timers.clear();
}

void Scheduler::coast(Node& scene, Time step) {
  scene.advance(toSeconds(step));
  for (const auto& child : scene.childNodes) coast(*child, step);
}

void Scheduler::abandonFrame() {
  // The running loops look at these flags before each task, so this works from inside a callback.
  for (const auto& action : actions) action->stopped = true;
  for (const auto& timer : timers) timer->stopped = true;
}

void Scheduler::gather(Node& node, double seconds) {
  node.advance(seconds);
  gatherLive(node.actions, actions);
  gatherLive(node.timers, timers);
  std::erase_if(node.childNodes, [](const auto& child) { return child->removed; });
  for (const auto& child : node.childNodes) gather(*child, seconds);
}

void Scheduler::runActions(Time step) {
  // Gathering follows the tree; the serials bring back the order of starting.
  std::ranges::sort(actions, {}, kSerial);
  for (const auto& running : actions) {
    if (running->stopped) continue;
    if (!running->playback) running->playback = running->action.start(running->node);
    Step own{step, running->stopped};
    if (running->playback->advance(own)) running->stopped = true;
  }
}

void Scheduler::runTimers(Time step) {
  std::ranges::sort(timers, {}, kSerial);
  for (const auto& timer : timers) {
    timer->left -= step;
    while (!timer->stopped && timer->left <= Time{}) {
      // A long step makes up for missed calls: with 3 left, an interval of 10 and a step of 25,
      // the callback runs three times and 8 are left.
      timer->left += timer->interval;
      // Set before the callback, so that a stop made inside it is not overwritten. An interval of
      // 0 runs once.
      timer->stopped = timer->interval <= Time{};
      timer->callback();
    }
  }
}

}  // namespace engine
