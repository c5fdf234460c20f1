/*
 * Comparator returning order when the first value is smaller, so -1 sorts ascending.
 */
#include "flx/core/Sort.h"

namespace flx::Sort {

int byValues(int order, double value1, double value2) {
  if (value1 < value2) return order;
  if (value1 > value2) return -order;
  return 0;
}

}  // namespace flx::Sort
