#pragma once
// The play state's song clock, `Conductor::songPosition` (ms). Before the
// music starts it stands still until the countdown begins, then runs with
// the frame's time up to the song's start. Once the music plays it runs on
// with the frame's time, and is put back onto the instrumental (the
// engine's music) only together with the voices: by the start's timed
// resync, by a step that finds the voices more than 20 ms off, and by the
// resume from a pause.
#include "flx/sound/Sound.h"

namespace play {

class SongClock {
 public:
  /// The frame's advance by `elapsedSeconds`, before the step and beat
  /// hooks run. True when the countdown's clock has reached the song's start
  /// (0 or later) in this frame: the caller starts the song.
  bool advance(double elapsedSeconds, bool startingSong, bool startedCountdown);

  /// The music has started: the clock runs on from the countdown until it
  /// is first put onto the music.
  void songStarted() { onMusic_ = false; }

  /// The voices and the clock onto the instrumental's position, the music
  /// playing on (a paused one resumes). Nothing once the song has ended, or
  /// while there is no music.
  void resyncVocals(flx::Sound& vocals);

  /// The start's timed resync. Its timer runs before the frame's update, so
  /// that frame's advance is left out: the clock already stands where the
  /// music is.
  void resyncBeforeAdvance(flx::Sound& vocals);

  /// A step's check: traces how far the clock is off the playing music once
  /// it has been put onto it, and resynchronises voices (of a chart that has
  /// them) that are more than 20 ms off the clock.
  void checkDrift(int step, flx::Sound& vocals, bool needsVoices);

  /// The song has ended: nothing may restart the finished instrumental.
  void stop() { stopped_ = true; }
  bool stopped() const { return stopped_; }

 private:
  /// The clock has been put onto the music since the song started.
  bool onMusic_ = false;
  /// The start's timer put the clock onto the music earlier in this frame.
  bool setBeforeAdvance_ = false;
  bool stopped_ = false;
};

}  // namespace play
