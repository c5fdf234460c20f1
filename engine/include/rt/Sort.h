#pragma once
// A stable sort by comparators that return an int (negative, zero,
// positive). Game comparators are not always strict weak orders (one may
// say a < b and b < a); std::sort may then read out of bounds, so every
// sort of game data goes through this merge sort, which only ever moves
// an element ahead of an earlier one when cmp(earlier, later) > 0.
#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

namespace rt {

namespace detail {

template <typename T, typename Compare>
void insertionSort(std::vector<T>& v, std::size_t from, std::size_t to, Compare& cmp) {
  for (std::size_t i = from + 1; i < to; ++i) {
    T item = std::move(v[i]);
    std::size_t j = i;
    while (j > from && cmp(v[j - 1], item) > 0) {
      v[j] = std::move(v[j - 1]);
      --j;
    }
    v[j] = std::move(item);
  }
}

}  // namespace detail

/// Sorts `v` stably by `cmp(a, b)` → int (negative: a first; zero: keep
/// their order; positive: b first). Any comparator terminates and stays in
/// bounds; only its order is then unspecified. `buffer` is the merge's
/// scratch space: one kept by the caller makes a repeated sort allocate
/// only when the list has grown; it is left empty.
template <typename T, typename Compare>
void stableSort(std::vector<T>& v, Compare cmp, std::vector<T>& buffer) {
  constexpr std::size_t kRun = 12;  // short runs are faster by insertion
  const std::size_t n = v.size();
  for (std::size_t from = 0; from < n; from += kRun) {
    detail::insertionSort(v, from, std::min(from + kRun, n), cmp);
  }
  if (n <= kRun) return;
  // Grown by doubling, so that a list that grows by one now and then does
  // not take a new buffer on every sort.
  if (buffer.capacity() < n) buffer.reserve(std::max(n, 2 * buffer.capacity()));
  for (std::size_t width = kRun; width < n; width *= 2) {
    for (std::size_t left = 0; left + width < n; left += 2 * width) {
      const std::size_t mid = left + width;
      const std::size_t right = std::min(left + 2 * width, n);
      buffer.clear();
      std::size_t i = left, j = mid;
      while (i < mid && j < right) {
        // Ties take the left element: stability.
        if (cmp(v[i], v[j]) > 0) {
          buffer.push_back(std::move(v[j++]));
        } else {
          buffer.push_back(std::move(v[i++]));
        }
      }
      while (i < mid) buffer.push_back(std::move(v[i++]));
      while (j < right) buffer.push_back(std::move(v[j++]));
      std::move(buffer.begin(), buffer.end(), v.begin() + static_cast<std::ptrdiff_t>(left));
    }
  }
  buffer.clear();
}

template <typename T, typename Compare>
void stableSort(std::vector<T>& v, Compare cmp) {
  std::vector<T> buffer;
  stableSort(v, cmp, buffer);
}

}  // namespace rt
