/*
 * All draws share one generator, so a seed repeats a run only if the calls come in the same order.
 */
#include "engine/random.h"

#include <random>

namespace engine {
namespace {

std::mt19937 generator;

}  // namespace

void seedRandom(std::uint32_t seed) {
  generator.seed(seed);
}

int randomInt(int lowest, int highest) {
  return std::uniform_int_distribution(lowest, highest)(generator);
}

double randomReal(double lowest, double limit) {
  return std::uniform_real_distribution(lowest, limit)(generator);
}

}  // namespace engine
