#pragma once
// Levels for tracks that play together: the game mixes a song's band and
// singers by adding them, so it is their sum that must stay under full
// scale, not each track alone.
#include "synth/StereoBuffer.h"

namespace assetgen::audio {

/// The largest |first + second| of either channel, the two played from the
/// same first sample (the shorter one counts as silence past its end).
double peakOfSum(const StereoBuffer& first, const StereoBuffer& second);

/// Scales both tracks by one gain, so their balance stays, until their sum
/// peaks at `peak`. Tracks already under it are left as they are.
void masterTogether(StereoBuffer& first, StereoBuffer& second, double peak);

}  // namespace assetgen::audio
