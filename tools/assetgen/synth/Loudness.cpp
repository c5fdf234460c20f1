/*
 * Measures RMS over a window cut to the buffer, and compares two such windows to detect an onset.
 */
#include "synth/Loudness.h"

#include <algorithm>
#include <cmath>

namespace assetgen::audio {

double rms(const StereoBuffer& buffer, double from, double to) {
  const auto first = static_cast<std::size_t>(std::max(0.0, from) * kSampleRate);
  const auto last = std::min(buffer.frames(), static_cast<std::size_t>(std::max(0.0, to) * kSampleRate));
  if (last <= first) return 0.0;
  double sum = 0.0;
  for (std::size_t i = first; i < last; ++i) {
    sum += buffer.left()[i] * buffer.left()[i] + buffer.right()[i] * buffer.right()[i];
  }
  return std::sqrt(sum / (2.0 * static_cast<double>(last - first)));
}

bool startsAt(const StereoBuffer& buffer, double seconds) {
  // Both windows stay 5 ms clear of the moment, so a slightly early or late start still counts. At
  // 0 seconds the first window is empty and measures 0, which passes as silence.
  const double before = rms(buffer, seconds - 0.035, seconds - 0.005);
  const double after = rms(buffer, seconds + 0.005, seconds + 0.035);
  return after > 0.02 && (before < 0.01 || after > before * 1.4);
}

}  // namespace assetgen::audio
