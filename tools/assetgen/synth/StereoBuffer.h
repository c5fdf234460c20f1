#pragma once
// The mixing bus every instrument renders into: float stereo at 44.1 kHz.
// A looping buffer wraps whatever rings past its end back to its start, so
// the file loops without a click or a gap.
#include <cstddef>
#include <vector>

namespace assetgen::audio {

inline constexpr int kSampleRate = 44100;

class StereoBuffer {
 public:
  StereoBuffer(std::size_t frames, bool loops);
  /// Takes two channels of equal length.
  StereoBuffer(std::vector<float> left, std::vector<float> right, bool loops);

  std::size_t frames() const { return left_.size(); }
  double seconds() const { return static_cast<double>(frames()) / kSampleRate; }
  bool loops() const { return loops_; }
  const std::vector<float>& left() const { return left_; }
  const std::vector<float>& right() const { return right_; }

  /// Adds a mono signal starting at `startFrame` (which may lie past the end
  /// of a looping buffer), panned from -1 (left) to 1 (right). Samples past
  /// the end are wrapped for a looping buffer and dropped otherwise.
  void mix(long startFrame, const std::vector<float>& mono, float gain, float pan = 0.0f);
  /// The same, starting `seconds` into the buffer.
  void mixAt(double seconds, const std::vector<float>& mono, float gain, float pan = 0.0f);
  /// Adds another buffer of any length at `startFrame`, with the same rule.
  void mix(long startFrame, const StereoBuffer& other, float gain);

  /// Scales to the given peak and rounds every sample through a gentle
  /// limiter, so loud passages never clip.
  void master(float peak);
  /// Multiplies every sample by `gain`.
  void scale(float gain);

 private:
  std::vector<float> left_;
  std::vector<float> right_;
  bool loops_;
};

/// Frames of `seconds` at the sample rate, rounded to the nearest frame.
std::size_t framesOf(double seconds);

}  // namespace assetgen::audio
