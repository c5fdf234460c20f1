/*
 * Resolves a sound key to its path and plays it.
 */
#include "SoundEffects.h"

#include "Paths.h"
#include "flx/G.h"
#include "flx/SoundFrontEnd.h"

void playSound(std::string_view key, double volume) { flx::G::sound().play(Paths::sound(key), volume); }
