#pragma once
// A list whose first N items are stored in the object itself; only a longer
// list moves its items onto the heap. Items must be default-constructible.
#include <array>
#include <cstddef>
#include <utility>
#include <vector>

namespace rt {

template <typename T, std::size_t N>
class InlineList {
 public:
  void push_back(T item) {
    if (spilled_.empty() && size_ < N) {
      inline_[size_++] = std::move(item);
      return;
    }
    if (spilled_.empty()) {
      spilled_.reserve(2 * N);
      for (T& held : inline_) spilled_.push_back(std::move(held));
    }
    spilled_.push_back(std::move(item));
    ++size_;
  }

  std::size_t size() const { return size_; }
  T* begin() { return spilled_.empty() ? inline_.data() : spilled_.data(); }
  T* end() { return begin() + size_; }
  const T* begin() const { return spilled_.empty() ? inline_.data() : spilled_.data(); }
  const T* end() const { return begin() + size_; }

 private:
  std::array<T, N> inline_{};
  std::vector<T> spilled_;
  std::size_t size_ = 0;
};

}  // namespace rt
