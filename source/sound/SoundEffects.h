#pragma once
// The one-shot sounds of the screens: a sound asset by key, played once
// through the engine's sound front end.
#include <string_view>

/// Plays the sound asset `key` (Paths::sound) once at `volume`.
void playSound(std::string_view key, double volume = 1);
