#pragma once
// The game's class-wide state lives in statics, as its design has it. Each
// test (and the program, once) starts from their program-start values.
namespace flx {
class Random;
}

/// Resets every static of the game to its value at program start: the song
/// clock, settings, scores, image cache, player slots, the default
/// transitions, the command-line switches, the play state's, the
/// end-of-week screen's and the menus' statics, the front-end flags that
/// screens share (the background variant, drawn from `random` below 40 of 0
/// to 100, the older story menu's week tables and unlock list, the settings
/// menu's exit and music flags, the cache settings'
/// start-up mode and return state) and the cache reload's switches.
void initStatics(flx::Random& random);
