#pragma once
// The engine's pseudo-random generator: Park-Miller (seed * 48271 mod
// 2^31 - 1), seedable so that a run can be replayed. Shared by game code,
// camera shake and emitters through G::random().
#include <cstdint>
#include <utility>
#include <vector>

namespace flx {

class Random {
 public:
  static constexpr std::int64_t MODULUS = 2147483647;
  static constexpr std::int64_t MULTIPLIER = 48271;

  /// Seeds from the system's entropy source.
  Random();
  /// Seeds with `seed`, brought into [1, MODULUS - 1].
  explicit Random(std::int64_t seed);

  std::int64_t initialSeed() const { return initialSeed_; }
  void setInitialSeed(std::int64_t seed);
  std::int64_t currentSeed() const { return seed_; }
  void setCurrentSeed(std::int64_t seed);
  /// Picks a new initial seed from the system's entropy source.
  std::int64_t resetInitialSeed();

  /// Uniform integer in [min, max], both inclusive. (`int`, `float` and
  /// `bool` are C++ keywords, hence the trailing underscore.)
  int int_(int min = 0, int max = 2147483647);
  /// min + (next / MODULUS) * (max - min).
  double float_(double min = 0, double max = 1);
  /// True with `chance` percent.
  bool bool_(double chance = 50);

  /// A uniformly chosen element of items[startIndex..endIndex] (endIndex
  /// 0 means the last). items must not be empty.
  template <typename T>
  T& getObject(std::vector<T>& items, int startIndex = 0, int endIndex = 0) {
    const int last = static_cast<int>(items.size()) - 1;
    if (endIndex <= 0 || endIndex > last) endIndex = last;
    if (startIndex < 0) startIndex = 0;
    if (startIndex > endIndex) startIndex = endIndex;
    return items[static_cast<std::size_t>(int_(startIndex, endIndex))];
  }

  /// Forward Fisher-Yates: element i swaps with a random one of i..last.
  template <typename T>
  void shuffle(std::vector<T>& items) {
    const int last = static_cast<int>(items.size()) - 1;
    for (int i = 0; i < last; ++i) {
      using std::swap;
      swap(items[static_cast<std::size_t>(i)], items[static_cast<std::size_t>(int_(i, last))]);
    }
  }

 private:
  std::int64_t next();

  std::int64_t initialSeed_ = 1;
  std::int64_t seed_ = 1;
};

}  // namespace flx
