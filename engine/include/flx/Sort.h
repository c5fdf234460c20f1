#pragma once
// Sorting with the original's int comparators: negative keeps a before b,
// positive puts b first, 0 keeps their order. Such comparators are not
// always strict weak orders (NaN positions, mixed keys), so the sort below
// is a plain merge sort that only ever asks "does b go before a?" and stays
// well defined whatever the comparator answers.
#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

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

namespace detail {
template <typename T, typename Compare>
void mergeSort(std::vector<T>& items, std::vector<T>& scratch, std::size_t from, std::size_t to,
               Compare& compare) {
  if (to - from < 2) return;
  const std::size_t middle = from + (to - from) / 2;
  mergeSort(items, scratch, from, middle, compare);
  mergeSort(items, scratch, middle, to, compare);
  std::size_t left = from;
  std::size_t right = middle;
  std::size_t out = from;
  while (left < middle && right < to) {
    // Equal keys keep the left item first: that is what makes it stable.
    if (compare(items[right], items[left]) < 0) {
      scratch[out++] = std::move(items[right++]);
    } else {
      scratch[out++] = std::move(items[left++]);
    }
  }
  while (left < middle) scratch[out++] = std::move(items[left++]);
  while (right < to) scratch[out++] = std::move(items[right++]);
  for (std::size_t i = from; i < to; ++i) items[i] = std::move(scratch[i]);
}
}  // namespace detail

/// Stable sort by an int comparator compare(a, b).
template <typename T, typename Compare>
void stableSort(std::vector<T>& items, Compare compare) {
  std::vector<T> scratch(items.size());
  detail::mergeSort(items, scratch, 0, items.size(), compare);
}

}  // namespace flx::Sort
