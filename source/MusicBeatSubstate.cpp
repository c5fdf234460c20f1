/*
 * Raises the step event first, then recomputes the step and derives the beat from it, so the
 * members update with current values.
 */
#include "MusicBeatSubstate.h"

#include "PlayerSettings.h"

Controls& MusicBeatSubstate::controls() const { return PlayerSettings::player1Controls(); }

void MusicBeatSubstate::update(double elapsed) {
  everyStep();
  updateCurStep();
  beatFromStep();
  flx::SubState::update(elapsed);
}

void MusicBeatSubstate::beatHit() { countBeat(); }

void MusicBeatSubstate::everyStep() {
  if (stepDue()) stepHit();
}

void MusicBeatSubstate::stepHit() {
  countStep();
  // Tested after countStep, so it judges the new step.
  if (onBeat()) beatHit();
}

void MusicBeatSubstate::updateCurStep() { stepFromSongTime(); }
