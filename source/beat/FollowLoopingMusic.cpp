/*
 * Detects a loop by comparing the music's time with the previous songPosition, which is why that
 * is overwritten last.
 */
#include "beat/FollowLoopingMusic.h"

#include "Conductor.h"
#include "MusicBeatState.h"
#include "flx/sound/SoundFrontEnd.h"
#include "rt/Num.h"

void followLoopingMusic(MusicBeatState& screen) {
  const auto& music = flx::G::sound().music;
  if (!music) return;
  const double position = music->time();
  if (position < Conductor::songPosition) {
    screen.totalSteps = rt::floorInt(position / Conductor::stepCrochet);
    // Lies on a step boundary: position 230 with steps of 100 gives 2 steps and lastStep 200.
    screen.lastStep = screen.totalSteps * Conductor::stepCrochet;
    screen.totalBeats = rt::floorInt(position / Conductor::crochet);
    screen.lastBeat = screen.totalBeats * Conductor::crochet;
  }
  Conductor::songPosition = position;
}
