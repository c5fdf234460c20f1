#pragma once
// The game's class-wide state lives in statics, as its design has it. Each
// test (and the program, once) starts from their program-start values.

/// Resets every static of the game's core classes to its value at program
/// start: the song clock, settings, scores, image cache, player slots, the
/// free-play selection and the default transitions.
void initStatics();
