#pragma once

namespace audio {

/// The mixer's output: interleaved float stereo at 44.1 kHz. Sounds at
/// another rate or channel count are converted to it while they play.
inline constexpr int kMixRate = 44100;
inline constexpr int kMixChannels = 2;

}  // namespace audio
