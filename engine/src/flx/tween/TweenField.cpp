/*
 * Wraps a double, float or int as a getter and setter that speak double, so VarTween can drive
 * them alike. The lambdas hold a reference, so the field must outlive its TweenField.
 */
#include "flx/tween/TweenField.h"

#include <cmath>
#include <limits>

namespace flx {

TweenField TweenField::of(double& field) {
  return {[&field] { return field; }, [&field](double value) { field = value; }};
}

TweenField TweenField::of(float& field) {
  return {[&field] { return static_cast<double>(field); },
          [&field](double value) { field = static_cast<float>(value); }};
}

TweenField TweenField::of(int& field) {
  return {[&field] { return static_cast<double>(field); },
          [&field](double value) {
            // Truncates toward zero; out-of-range and NaN values give
            // INT_MIN (as rt::stdInt) instead of undefined behaviour.
            const double truncated = std::trunc(value);
            // NaN fails both comparisons and so takes the INT_MIN branch; 2.9 is stored as 2 and
            // -2.9 as -2.
            const bool fits = truncated >= std::numeric_limits<int>::min() &&
                              truncated <= std::numeric_limits<int>::max();
            field = fits ? static_cast<int>(truncated) : std::numeric_limits<int>::min();
          }};
}

}  // namespace flx
