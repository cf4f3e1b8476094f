#pragma once

#include <chrono>
#include <cmath>

namespace engine {

/// Game time is counted in whole ticks, so that delays add up exactly and equal delays fall due together.
using Time = std::chrono::nanoseconds;

inline Time toTime(double seconds) {
  return std::chrono::microseconds(std::llround(seconds * 1e6));
}
inline double toSeconds(Time time) {
  return std::chrono::duration<double>(time).count();
}

}  // namespace engine
