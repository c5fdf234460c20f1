/*
 * Draws pseudo-random numbers from one integer state that next() multiplies and reduces. The
 * integer, float and boolean draws all go through next(), so a seed fixes the whole sequence. The
 * initial seed is kept apart from the current one.
 */
#include "flx/core/Random.h"

#include <cmath>
#include <random>

namespace flx {
namespace {

// Park-Miller seeds live in [1, MODULUS - 1]: 0 would stay 0 for ever.
std::int64_t boundSeed(std::int64_t seed) {
  seed %= Random::MODULUS;
  // The C++ remainder takes the sign of the dividend, so a negative seed is lifted back into
  // range.
  if (seed < 0) seed += Random::MODULUS;
  return seed == 0 ? 1 : seed;
}

std::int64_t entropySeed() {
  std::random_device device;
  return boundSeed(static_cast<std::int64_t>(device()));
}

}  // namespace

Random::Random() : Random(entropySeed()) {}

Random::Random(std::int64_t seed) { setInitialSeed(seed); }

void Random::setInitialSeed(std::int64_t seed) {
  initialSeed_ = boundSeed(seed);
  seed_ = initialSeed_;
}

void Random::setCurrentSeed(std::int64_t seed) { seed_ = boundSeed(seed); }

std::int64_t Random::resetInitialSeed() {
  setInitialSeed(entropySeed());
  return initialSeed_;
}

std::int64_t Random::next() {
  seed_ = (seed_ * MULTIPLIER) % MODULUS;
  return seed_;
}

int Random::int_(int min, int max) {
  // The full default range is the raw generator output.
  if (min == 0 && max == 2147483647) return static_cast<int>(next());
  // Equal bounds return without a draw and leave the sequence where it was.
  if (min == max) return min;
  if (min > max) std::swap(min, max);
  const double span = static_cast<double>(max) - min + 1;
  // The quotient stays below 1, so 1 to 6 has span 6 and a quotient of 0.5 gives floor(1 + 3) = 4.
  const double value =
      std::floor(min + static_cast<double>(next()) / static_cast<double>(MODULUS) * span);
  return static_cast<int>(value > max ? max : value);
}

double Random::float_(double min, double max) {
  if (min == max) return min;
  return min + (static_cast<double>(next()) / static_cast<double>(MODULUS)) * (max - min);
}

bool Random::bool_(double chance) { return float_(0, 100) < chance; }

}  // namespace flx
