#include "MusicBeatState.h"

void MusicBeatState::update(double elapsed) {
  everyStep();
  updateCurStep();
  updateBeat();
  UIStateExt::update(elapsed);
}

void MusicBeatState::stepHit() {
  countStep();
  // A screen that starts (or stalls) far into the song jumps to it instead
  // of raising one late step per frame.
  catchUp();
  if (onBeat()) beatHit();
}

void MusicBeatState::beatHit() { countBeat(); }

void MusicBeatState::everyStep() {
  if (stepDue()) stepHit();
}

void MusicBeatState::updateCurStep() { stepFromTempoChanges(); }

void MusicBeatState::updateBeat() { beatFromStep(); }
