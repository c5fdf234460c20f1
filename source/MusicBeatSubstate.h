#pragma once
// The base of the pause menu and the game-over screen: the step and beat
// counters of MusicBeatState (BeatCounter) with a simpler rule (no
// catch-up, no tempo changes, no overridable step event) and no
// transitions.
#include "Controls.h"
#include "beat/BeatCounter.h"
#include "flx/core/SubState.h"

class MusicBeatSubstate : public flx::SubState, public BeatCounter {
 public:
  /// Player 1's controls.
  Controls& controls() const;

  /// At most one step event, then the current step and beat (song time over
  /// the current step length), then the members.
  void update(double elapsed) override;
  virtual void beatHit();

  /// The step event when the song has passed the last step by a step length.
  void everyStep();
  /// Counts one step and raises beatHit on every fourth.
  void stepHit();
  void updateCurStep();
};
