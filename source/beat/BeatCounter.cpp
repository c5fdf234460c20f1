/*
 * Keeps two kinds of count: totals moved on one event at a time from lastStep and lastBeat, and
 * curStep and curBeat computed afresh from the song time.
 */
#include "beat/BeatCounter.h"

#include "Conductor.h"
#include "rt/Num.h"

bool BeatCounter::stepDue() const { return Conductor::songPosition > lastStep + Conductor::stepCrochet; }

void BeatCounter::countStep() {
  totalSteps += 1;
  lastStep += Conductor::stepCrochet;
}

void BeatCounter::catchUp() {
  if (Conductor::songPosition > lastStep + 3 * Conductor::stepCrochet) {
    // With steps of 100, lastStep 400 and the song at 750, lastStep becomes 750 and totalSteps 8.
    lastStep = Conductor::songPosition;
    totalSteps = rt::ceilInt(Conductor::songPosition / Conductor::stepCrochet);
  }
}

bool BeatCounter::onBeat() const { return rt::modInt(totalSteps, 4) == 0; }

void BeatCounter::countBeat() {
  lastBeat += Conductor::crochet;
  totalBeats += 1;
}

void BeatCounter::stepFromTempoChanges() {
  TempoChange lastChange;
  for (const TempoChange& change : Conductor::bpmChangeMap) {
    // The last match wins, so the map must be in time order.
    if (Conductor::songPosition >= change.songTime) lastChange = change;
  }
  // With a change at step 64 and time 8000 and steps of 125, time 8300 gives 64 + 2 = 66.
  curStep = lastChange.stepTime + rt::floorInt((Conductor::songPosition - lastChange.songTime) / Conductor::stepCrochet);
}

void BeatCounter::stepFromSongTime() { curStep = rt::floorInt(Conductor::songPosition / Conductor::stepCrochet); }

void BeatCounter::beatFromStep() { curBeat = beatOfStep(curStep); }

int BeatCounter::beatOfStep(int step) { return rt::floorInt(step * 0.25 + 0.5); }
