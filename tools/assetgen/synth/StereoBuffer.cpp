/*
 * Sums signals into two channels of equal size, then sets their final level. Mixing only adds and
 * may exceed full scale on the way. master belongs after the last mix, since its gain depends on
 * the loudest sample of the whole buffer.
 */
#include "synth/StereoBuffer.h"

#include <algorithm>
#include <cmath>

namespace assetgen::audio {

StereoBuffer::StereoBuffer(std::size_t frames, bool loops) : left_(frames, 0.0f), right_(frames, 0.0f), loops_(loops) {}

StereoBuffer::StereoBuffer(std::vector<float> left, std::vector<float> right, bool loops)
    : left_(std::move(left)), right_(std::move(right)), loops_(loops) {
  // The other methods index both channels up to frames(), which is the left one's size, so the
  // right is cut or padded with zeros to match.
  right_.resize(left_.size());
}

std::size_t framesOf(double seconds) { return static_cast<std::size_t>(std::llround(seconds * kSampleRate)); }

void StereoBuffer::mix(long startFrame, const std::vector<float>& mono, float gain, float pan) {
  const long n = static_cast<long>(frames());
  if (n == 0) return;
  // Equal-power pan keeps a centred voice as loud as a panned one.
  const float angle = (std::clamp(pan, -1.0f, 1.0f) + 1.0f) * 0.25f * 3.14159265f;
  // The factor of root two brings a centred signal to the plain gain in both channels; hard left
  // gets 1.41 times the gain on the left and about 0 on the right.
  const float gl = gain * std::cos(angle) * 1.41421356f;
  const float gr = gain * std::sin(angle) * 1.41421356f;
  for (std::size_t i = 0; i < mono.size(); ++i) {
    long at = startFrame + static_cast<long>(i);
    // A negative start drops the head of the signal, even in a looping buffer.
    if (at < 0) continue;
    if (at >= n) {
      if (!loops_) break;
      // The remainder also handles a signal that wraps several times.
      at %= n;
    }
    left_[static_cast<std::size_t>(at)] += mono[i] * gl;
    right_[static_cast<std::size_t>(at)] += mono[i] * gr;
  }
}

void StereoBuffer::mixAt(double seconds, const std::vector<float>& mono, float gain, float pan) {
  mix(static_cast<long>(framesOf(seconds)), mono, gain, pan);
}

void StereoBuffer::mix(long startFrame, const StereoBuffer& other, float gain) {
  const long n = static_cast<long>(frames());
  if (n == 0) return;
  for (std::size_t i = 0; i < other.frames(); ++i) {
    long at = startFrame + static_cast<long>(i);
    if (at < 0) continue;
    if (at >= n) {
      if (!loops_) break;
      at %= n;
    }
    left_[static_cast<std::size_t>(at)] += other.left_[i] * gain;
    right_[static_cast<std::size_t>(at)] += other.right_[i] * gain;
  }
}

void StereoBuffer::master(float peak) {
  float loudest = 0.0f;
  for (std::size_t i = 0; i < frames(); ++i) loudest = std::max({loudest, std::fabs(left_[i]), std::fabs(right_[i])});
  // Silence would divide by zero below.
  if (loudest <= 0.0f) return;
  // Normalise to a little above the target, then let tanh fold the peaks in.
  const float scale = peak * 1.15f / loudest;
  // Brings the loudest sample back to exactly the peak, rounding aside. With peak 0.9, a sample
  // half as loud as that one ends near 0.55, not 0.45, so quieter parts gain level.
  const float norm = 1.0f / std::tanh(peak * 1.15f);
  for (std::size_t i = 0; i < frames(); ++i) {
    left_[i] = std::tanh(left_[i] * scale) * norm * peak;
    right_[i] = std::tanh(right_[i] * scale) * norm * peak;
  }
}

void StereoBuffer::scale(float gain) {
  for (auto* channel : {&left_, &right_}) {
    for (float& sample : *channel) sample *= gain;
  }
}

}  // namespace assetgen::audio
