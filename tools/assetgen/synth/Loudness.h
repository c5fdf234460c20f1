#pragma once
// Loudness measures over a decoded track: how loud a window is, and whether
// a sound starts at a given moment (the level rises sharply there).
#include "synth/StereoBuffer.h"

namespace assetgen::audio {

/// Root-mean-square level of both channels over [from, to) seconds.
double rms(const StereoBuffer& buffer, double from, double to);

/// True when the 30 ms after `seconds` are clearly louder than the 30 ms
/// before it, or when it comes out of near silence.
bool startsAt(const StereoBuffer& buffer, double seconds);

}  // namespace assetgen::audio
