#pragma once

#include <algorithm>
#include <chrono>
#include <fstream>
#include <string>
#include <vector>

namespace bench {

/// In milliseconds of the wall clock, the same for every process.
inline double now() {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

inline double percentile(std::vector<double> samples, double percent) {
  std::ranges::sort(samples);
  return samples.at(std::size_t(percent / 100 * double(samples.size() - 1)));
}

inline double median(const std::vector<double>& samples) {
  return percentile(samples, 50);
}

/// The most memory that this process has had resident since the last call, in MiB.
inline double takePeakMemory() {
  std::ifstream status("/proc/self/status");
  for (std::string word; status >> word && word != "VmHWM:";) continue;
  double kibibytes = 0;
  status >> kibibytes;
  std::ofstream("/proc/self/clear_refs") << 5;
  return kibibytes / 1024;
}

}  // namespace bench
