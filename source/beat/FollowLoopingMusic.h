#pragma once
// Menus take the song time from the looping menu music. The step and beat
// counters of a screen only move forward, so when the music loops (or is
// restarted) and its time jumps back, they would wait for the old position
// to come round again and the screen would stop moving with the music.
class MusicBeatState;

/// Sets Conductor::songPosition to the play position of the engine's music
/// (unchanged while there is none). When that position is earlier than the
/// last one, the screen's step and beat counters restart from it, as if the
/// screen had been playing from the start of the music.
void followLoopingMusic(MusicBeatState& screen);
