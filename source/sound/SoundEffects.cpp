/*
 * Leaves the path to Paths and the playback to the engine.
 */
#include "sound/SoundEffects.h"

#include "Paths.h"
#include "flx/core/G.h"
#include "flx/sound/SoundFrontEnd.h"

void playSound(std::string_view key, double volume) { flx::G::sound().play(Paths::sound(key), volume); }
