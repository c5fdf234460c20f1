#pragma once
// What a song's scripted events may do to the play state they run in. The
// play state implements it; the events (SongEvents, ThrowAndCatch) call
// into it and never see the play state itself. The timers and tweens they
// start belong to the host, so they stop when it goes.
#include <memory>

#include "flx/timer/Timer.h"

class Character;

namespace flx {
class Sprite;
}

namespace play {

class CameraMotion;
struct BeatRoutine;

class SongEventHost {
 public:
  virtual ~SongEventHost() = default;

  virtual CameraMotion& camera() = 0;
  virtual BeatRoutine& routine() = 0;
  virtual Character& opponent() = 0;
  virtual Character& dancer() = 0;
  virtual Character& player() = 0;

  /// Turns the camera to the opponent, as a section of the opponent does.
  virtual void camFocusOpponent() = 0;
  /// Shows or hides the health bar, its icons and the score line.
  virtual void toggleHUD(bool visible) = 0;
  /// Slides the cinema bars in or out.
  virtual void hotlineBars(bool slideIn) = 0;
  /// The countdown timer becomes a fresh one that is not started.
  virtual void replaceCountdownTimer() = 0;
  /// Adds a countdown picture that drops 100 px and fades out over one
  /// beat, then goes.
  virtual void dropAndFade(const std::shared_ptr<flx::Sprite>& picture) = 0;
  /// A timer that stops when the host goes.
  virtual std::shared_ptr<flx::Timer> makeTimer() = 0;
  /// The host, for a callback kept by something that may outlive it.
  virtual std::weak_ptr<SongEventHost> weakHost() = 0;
};

}  // namespace play
