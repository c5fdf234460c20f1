#pragma once
// The base of the screens that move with the music (play, menus, options,
// chart editor). Every frame it turns Conductor::songPosition into the
// current step and beat, and raises stepHit when the song has passed the
// last step by one step length, beatHit on every fourth step. The counters
// and their rules are BeatCounter's.
#include "UIStateExt.h"
#include "beat/BeatCounter.h"

class MusicBeatState : public UIStateExt, public BeatCounter {
 public:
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
};
