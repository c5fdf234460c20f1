#pragma once
// Sort comparators: they return an int (negative: a first, positive: b
// first, 0: keep their order) and take the order as their first argument.
// Groups sort with them through rt::stableSort, which stays well defined
// for comparators that are not strict weak orders.
#include <memory>

namespace flx::Sort {

inline constexpr int ASCENDING = -1;
inline constexpr int DESCENDING = 1;

/// order when value1 < value2, -order when value1 > value2, else 0.
int byValues(int order, double value1, double value2);

/// Compares two objects by their y (null members sort as equal to anything).
template <typename T>
int byY(int order, const std::shared_ptr<T>& a, const std::shared_ptr<T>& b) {
  if (!a || !b) return 0;
  return byValues(order, a->y, b->y);
}

}  // namespace flx::Sort
