#pragma once
// The base of the screens that move with the music (play, menus, options,
// chart editor). Every frame it turns Conductor::songPosition into the
// current step and beat, and raises stepHit when the song has passed the
// last step by one step length, beatHit on every fourth step.
#include "UIStateExt.h"

class MusicBeatState : public UIStateExt {
 public:
  double lastBeat = 0;  // song time of the last beat event
  double lastStep = 0;  // song time of the last step event
  int totalBeats = 0;
  int totalSteps = 0;  // step events raised, or the caught-up step count
  int curStep = 0;
  int curBeat = 0;

  /// At most one step event, then the current step and beat, then the
  /// screen's members.
  void update(double elapsed) override;
  /// Counts the step (catching up when the song is more than three steps
  /// ahead) and raises beatHit on every fourth. Screens that override it
  /// call this too.
  virtual void stepHit();
  virtual void beatHit();

  /// The step test of update alone.
  void everyStep();
  /// curStep from the song time, through the tempo changes.
  void updateCurStep();
  /// curBeat from curStep.
  void updateBeat();

  /// The nearest whole beat of a step, halves rounded up: steps 0 and 1 are
  /// beat 0, steps 2 to 5 beat 1.
  static int beatOfStep(int step);
};
