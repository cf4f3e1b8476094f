/*
 * Draws each particle as a function of the effect's seed, the particle's number and the clock.
 * `draw` works out which numbers may still be alive, the burst first and then the steady stream,
 * and `drawParticle` throws seeded dice for each to get its path, turn, size and colour. Time
 * passing moves only the clock, and `stop` only caps the emission.
 */
#include "engine/particle_effect.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/engine.h"
#include "engine/random.h"

namespace engine {
namespace {

/// The same throws for the same particle, frame after frame.
class Dice {
 public:
  explicit Dice(std::uint64_t seed) : state(seed) {}

  double roll() {
    std::uint64_t bits = state += 0x9e3779b97f4a7c15;
    bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
    return double(bits >> 11) * 0x1p-53;
  }
  double within(Range range) { return std::lerp(range.low, range.high, roll()); }

  template <class Item>
  const Item& oneOf(const std::vector<Item>& items) {
    // A roll stays below 1, so the index stays below the size. The list must not be empty.
    return items[std::size_t(roll() * double(items.size()))];
  }

 private:
  std::uint64_t state;
};

// A length of 0 gives 1 straight away and never divides.
double ramp(double part, double length) {
  return part < length ? part / length : 1;
}

Colour tinted(Colour own, Colour by) {
  const auto mix = [](int a, int b) { return std::uint8_t(a * b / 255); };
  return {mix(own.red, by.red), mix(own.green, by.green), mix(own.blue, by.blue)};
}

}  // namespace

// The random part sits above the low 32 bits, which leaves those free for particle numbers: two
// effects with different seeds share no dice.
ParticleEffect::ParticleEffect(const std::string& file)
    : name(file), recipe(assets().particles(file)), seed(std::uint64_t(randomInt(0, 1 << 30)) << 32) {
  if (!recipe) return;
  duration = recipe->duration;
  for (const std::string& picture : recipe->pictures) textures.push_back(assets().picture(picture));
}

// A second call keeps the first time.
void ParticleEffect::stop() {
  stoppedAt = stoppedAt.value_or(clock);
}

// The seed stays, so the same particles come again.
void ParticleEffect::restart() {
  clock = 0;
  stoppedAt.reset();
}

double ParticleEffect::emissionEnd() const {
  constexpr double kNever = std::numeric_limits<double>::infinity();
  return std::min(duration < 0 ? kNever : duration, stoppedAt.value_or(kNever));
}

void ParticleEffect::draw(DrawList& list, const Transform& toScreen) const {
  const double end = emissionEnd();
  if (!recipe || opacity() == 0 || end <= 0 || clock > end + recipe->life.high) return;
  const auto burst = std::uint64_t(recipe->burst);
  if (clock < recipe->life.high) {
    for (std::uint64_t number = 0; number < burst; ++number) drawParticle(list, toScreen, number, clock);
  }
  // Only numbers young enough to live are visited. At clock 5 with a rate of 10 and lives of up to
  // 2 seconds, these are 30 to 49; had emission ended at 4, they would stop at 39. A rate of 0
  // gives an empty range, so the division below is never reached.
  const auto oldest = std::uint64_t(std::max(0., clock - recipe->life.high) * recipe->rate);
  const auto born = std::uint64_t(std::ceil(std::min(clock, end) * recipe->rate));
  for (std::uint64_t number = oldest; number < born; ++number) {
    drawParticle(list, toScreen, burst + number, clock - double(number) / recipe->rate);
  }
}

void ParticleEffect::drawParticle(DrawList& list, const Transform& toScreen, std::uint64_t number, double age) const {
  // The throws must come in the same order and number in every frame, or a particle would change
  // its looks while it flies.
  Dice dice(seed + number);
  const double part = age / dice.within(recipe->life);
  const Texture* texture = dice.oneOf(textures).get();
  if (part >= 1 || !texture) return;

  const Point start{recipe->area.x * (dice.roll() - .5), recipe->area.y * (dice.roll() - .5)};
  const Transform heading = Transform::turn(dice.within(recipe->direction));
  const Point launch = heading(Point{0, dice.within(recipe->speed)});
  const double slowing = std::exp(-recipe->drag * age);
  // The distance covered at a launch speed of 1 that decays by `slowing`; without drag that is
  // simply the age.
  const double flight = recipe->drag > 0 ? (1 - slowing) / recipe->drag : age;
  const double phase = radians(dice.within({0, 360}));
  // Subtracting the sine of the phase makes the drift start at 0, so particles begin inside the
  // area.
  const Point drift{recipe->sway * (std::sin(phase + 3 * age) - std::sin(phase)), 0};
  const Point at = start + launch * flight + recipe->gravity * (age * age / 2) + drift;

  double angle = dice.within(recipe->angle);
  angle += dice.within(recipe->spin) * age;
  if (recipe->aligned) {
    const Point velocity = launch * slowing + recipe->gravity * age;
    angle += std::atan2(velocity.x, velocity.y) / radians(1);
  }
  const double scale = dice.within(recipe->size) * std::lerp(1, recipe->growth, part) / texture->size().width;
  // With a `fadeOut` of .3, a particle at .85 of its life has .15 left and is at half strength.
  const double alpha = recipe->opacity * ramp(part, recipe->fadeIn) * ramp(1 - part, recipe->fadeOut);
  list.add(texture,
           toScreen * Transform::shift(at) * Transform::turn(angle) * Transform::scale(scale) *
               Transform::shift(-texture->size().centre()),
           Box::of(texture->size()), tintOf(tinted(dice.oneOf(recipe->colours), colour()), alpha * opacity() / 255));
}

}  // namespace engine
