#pragma once
// One-shot drum hits, synthesised: a kick is a falling sine, a snare a tone
// with a noise burst, hats are high-passed noise. The chip kit is the same
// set from square waves and stepped noise, for the pixel-style tracks.
#include <cstdint>
#include <vector>

namespace assetgen::audio {

enum class Drum { Kick, Snare, Clap, HatClosed, HatOpen, Crash, Click, ChipKick, ChipSnare, ChipHat };

/// The hit as a mono signal at the sample rate; `seed` varies the noise.
std::vector<float> drumHit(Drum drum, std::uint64_t seed = 1);

}  // namespace assetgen::audio
