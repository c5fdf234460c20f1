#pragma once
// Renders a Piece into a stereo buffer exactly bars x 4 beats long.
#include "audio/StereoBuffer.h"
#include "music/Piece.h"

namespace assetgen::music {

audio::StereoBuffer arrange(const Piece& piece);

}  // namespace assetgen::music
