#pragma once
// Renders a Tune into a stereo buffer exactly bars x 4 beats long.
#include "music/Tune.h"
#include "synth/StereoBuffer.h"

namespace assetgen::music {

audio::StereoBuffer arrange(const Tune& piece);

}  // namespace assetgen::music
