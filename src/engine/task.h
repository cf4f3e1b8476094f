#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>

#include "engine/action.h"

namespace engine {

/// Tells timers apart: a member function together with its object.
class TimerKey {
 public:
  template <class Owner>
  TimerKey(const Owner* object, void (Owner::*callback)()) : owner(object) {
    static_assert(sizeof callback <= sizeof member);
    std::memcpy(member.data(), &callback, sizeof callback);
  }
  friend bool operator==(const TimerKey&, const TimerKey&) = default;

 private:
  const void* owner;
  std::array<std::byte, 3 * sizeof(void*)> member{};
};

/// A running action or timer. Its node holds it; a frame shares it while it runs, so that it may stop itself.
struct Task {
  std::uint64_t serial = 0;  // rises in the order of starting
  bool stopped = false;
};

struct RunningAction : Task {
  Node& node;
  Action action;
  std::unique_ptr<Playback> playback;
};

struct Timer : Task {
  TimerKey key;
  std::function<void()> callback;
  Time left;
  Time interval;  // zero for a timer that fires once
};

}  // namespace engine
