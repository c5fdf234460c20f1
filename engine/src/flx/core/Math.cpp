/*
 * Stateless arithmetic on doubles: linear mapping, rounding and clamping.
 */
#include "flx/core/Math.h"

#include <cmath>

namespace flx::Math {

double remapToRange(double value, double start1, double stop1, double start2, double stop2) {
  return start2 + (value - start1) * ((stop2 - start2) / (stop1 - start1));
}

double roundDecimal(double value, int precision) {
  // Adding 0.5 before the floor sends ties upward: 1.239 at precision 2 becomes floor(124.4) / 100
  // = 1.24, and -2.5 at precision 0 becomes -2.
  const double mult = std::pow(10.0, precision);
  return std::floor(value * mult + 0.5) / mult;
}

double bound(double value, double min, double max) {
  const double lowerBound = value < min ? min : value;
  return lowerBound > max ? max : lowerBound;
}

double lerp(double a, double b, double ratio) { return a + ratio * (b - a); }

}  // namespace flx::Math
