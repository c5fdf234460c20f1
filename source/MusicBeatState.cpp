#include "MusicBeatState.h"

#include "Conductor.h"
#include "rt/Num.h"

void MusicBeatState::update(double elapsed) {
  everyStep();
  updateCurStep();
  updateBeat();
  UIStateExt::update(elapsed);
}

void MusicBeatState::stepHit() {
  totalSteps += 1;
  lastStep += Conductor::stepCrochet;
  // A screen that starts (or stalls) far into the song jumps to it instead
  // of raising one late step per frame.
  if (Conductor::songPosition > lastStep + 3 * Conductor::stepCrochet) {
    lastStep = Conductor::songPosition;
    totalSteps = rt::ceilInt(Conductor::songPosition / Conductor::stepCrochet);
  }
  if (rt::modInt(totalSteps, 4) == 0) beatHit();
}

void MusicBeatState::beatHit() {
  lastBeat += Conductor::crochet;
  totalBeats += 1;
}

void MusicBeatState::everyStep() {
  if (Conductor::songPosition > lastStep + Conductor::stepCrochet) stepHit();
}

void MusicBeatState::updateCurStep() {
  TempoChange lastChange;
  for (const TempoChange& change : Conductor::bpmChangeMap) {
    if (Conductor::songPosition >= change.songTime) lastChange = change;
  }
  curStep = lastChange.stepTime + rt::floorInt((Conductor::songPosition - lastChange.songTime) / Conductor::stepCrochet);
}

void MusicBeatState::updateBeat() { curBeat = beatOfStep(curStep); }

int MusicBeatState::beatOfStep(int step) { return rt::floorInt(step * 0.25 + 0.5); }
