#pragma once
// The game's sound effects (assets/sounds/), each a short synthesised
// recipe: menu ticks and chimes, the countdown voices in three styles, miss
// sounds, the announcer and the opponent's voice lines.
#include <string>
#include <vector>

#include "synth/StereoBuffer.h"

namespace assetgen::sounds {

struct SoundEffect {
  std::string path;  // below the game folder: "assets/sounds/scrollMenu.ogg"
  audio::StereoBuffer (*render)(int variant);
  int variant = 0;  // for families such as missnote1..3 and death/emmi1..21
};

std::vector<SoundEffect> soundEffects();

}  // namespace assetgen::sounds
