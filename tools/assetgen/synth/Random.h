#pragma once
// A small seeded generator with a fixed algorithm (SplitMix64), so that the
// same seed gives the same music on every machine and library version;
// the standard distributions leave their algorithms to the implementation.
#include <cstdint>

namespace assetgen::audio {

class Random {
 public:
  explicit Random(std::uint64_t seed) : state_(seed) {}

  std::uint64_t next() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  /// Uniform in [0, 1).
  double unit() { return static_cast<double>(next() >> 11) * 0x1.0p-53; }
  /// Uniform in [-1, 1).
  double signedUnit() { return unit() * 2.0 - 1.0; }
  /// Uniform integer in [0, n) for n > 0.
  int below(int n) { return static_cast<int>(next() % static_cast<std::uint64_t>(n)); }
  bool chance(double p) { return unit() < p; }

 private:
  std::uint64_t state_;
};

}  // namespace assetgen::audio
