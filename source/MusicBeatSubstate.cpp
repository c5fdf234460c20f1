#include "MusicBeatSubstate.h"

#include "Conductor.h"
#include "MusicBeatState.h"
#include "PlayerSettings.h"
#include "rt/Num.h"

Controls& MusicBeatSubstate::controls() const { return PlayerSettings::player1Controls(); }

void MusicBeatSubstate::update(double elapsed) {
  everyStep();
  updateCurStep();
  curBeat = MusicBeatState::beatOfStep(curStep);
  flx::SubState::update(elapsed);
}

void MusicBeatSubstate::beatHit() {
  lastBeat += Conductor::crochet;
  totalBeats += 1;
}

void MusicBeatSubstate::everyStep() {
  if (Conductor::songPosition > lastStep + Conductor::stepCrochet) stepHit();
}

void MusicBeatSubstate::stepHit() {
  totalSteps += 1;
  lastStep += Conductor::stepCrochet;
  if (rt::modInt(totalSteps, 4) == 0) beatHit();
}

void MusicBeatSubstate::updateCurStep() {
  curStep = rt::floorInt(Conductor::songPosition / Conductor::stepCrochet);
}
