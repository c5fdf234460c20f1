#pragma once

namespace audio {

/// The mixer's output: interleaved float stereo at 44.1 kHz. Sounds at
/// another rate or channel count are converted to it while they play.
inline constexpr int kMixRate = 44100;
inline constexpr int kMixChannels = 2;

/// The source rates the mixer converts from. Recorded audio runs from 8 kHz
/// (telephone) to 384 kHz (studio masters); a rate outside this range comes
/// from a damaged header, and the converter's buffers grow with the rate (a
/// tenth of a second of frames is pushed through it at the end).
inline constexpr int kMinSourceRate = 1000;
inline constexpr int kMaxSourceRate = 384000;

}  // namespace audio
