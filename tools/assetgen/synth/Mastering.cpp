/*
 * Finds the peak of two tracks added together and turns both down by one gain if it is too high.
 */
#include "synth/Mastering.h"

#include <algorithm>
#include <cmath>

namespace assetgen::audio {

namespace {

double peakOfSum(const std::vector<float>& first, const std::vector<float>& second) {
  const std::size_t both = std::min(first.size(), second.size());
  double loudest = 0.0;
  for (std::size_t i = 0; i < both; ++i) loudest = std::max(loudest, std::fabs(double{first[i]} + second[i]));
  // At most one of the two has samples left past the shared part, and there they stand alone.
  for (const auto* longer : {&first, &second}) {
    for (std::size_t i = both; i < longer->size(); ++i) loudest = std::max(loudest, std::fabs(double{(*longer)[i]}));
  }
  return loudest;
}

}  // namespace

double peakOfSum(const StereoBuffer& first, const StereoBuffer& second) {
  return std::max(peakOfSum(first.left(), second.left()), peakOfSum(first.right(), second.right()));
}

void masterTogether(StereoBuffer& first, StereoBuffer& second, double peak) {
  const double loudest = peakOfSum(first, second);
  // With a positive peak this also keeps silence away from the division below. A sum of 1.2 with
  // peak 0.9 gives gain 0.75.
  if (loudest <= peak) return;
  const auto gain = static_cast<float>(peak / loudest);
  first.scale(gain);
  second.scale(gain);
}

}  // namespace assetgen::audio
