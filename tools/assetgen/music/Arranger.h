#pragma once
// Renders a Tune into a stereo buffer exactly bars x 4 beats long.
#include "audio/StereoBuffer.h"
#include "music/Tune.h"

namespace assetgen::music {

audio::StereoBuffer arrange(const Tune& piece);

}  // namespace assetgen::music
