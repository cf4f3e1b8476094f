#pragma once

#include <cstdint>
#include <iterator>

namespace engine {

void seedRandom(std::uint32_t seed);
/// From `lowest` to `highest`, both included.
int randomInt(int lowest, int highest);
/// From `lowest` up to, but not including, `limit`.
double randomReal(double lowest, double limit);

template <class List>
const auto& randomOf(const List& list) {
  return list[randomInt(0, int(std::size(list)) - 1)];
}

}  // namespace engine
