#pragma once
// The music that is not a song (assets/music/): the menu theme, the pause
// and dialogue loop, the game-over loops and stings, the settings loop, the
// calibration tracks and the opponent's laugh.
#include <string>
#include <vector>

#include "synth/StereoBuffer.h"

namespace assetgen::sounds {

struct MusicTrack {
  std::string path;  // "assets/music/popMenu.ogg"
  audio::StereoBuffer (*render)();
};

std::vector<MusicTrack> menuMusic();

}  // namespace assetgen::sounds
