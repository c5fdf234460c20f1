#include "play/SongClock.h"

#include <cmath>

#include "Conductor.h"
#include "flx/core/G.h"
#include "flx/sound/SoundFrontEnd.h"
#include "rt/Trace.h"

namespace play {

bool SongClock::advance(double elapsedSeconds, bool startingSong, bool startedCountdown) {
  if (!startingSong) {
    if (!setBeforeAdvance_) Conductor::songPosition += elapsedSeconds * 1000;
    setBeforeAdvance_ = false;
    return false;
  }
  if (!startedCountdown) return false;
  Conductor::songPosition += elapsedSeconds * 1000;
  return Conductor::songPosition >= 0;
}

void SongClock::resyncVocals(flx::Sound& vocals) {
  const std::shared_ptr<flx::Sound>& music = flx::G::sound().music;
  if (stopped_ || !music) return;
  vocals.pause();
  music->play();
  Conductor::songPosition = music->time();
  vocals.setTime(Conductor::songPosition);
  vocals.play();
  onMusic_ = true;
}

void SongClock::resyncBeforeAdvance(flx::Sound& vocals) {
  resyncVocals(vocals);
  setBeforeAdvance_ = true;
}

void SongClock::checkDrift(int step, flx::Sound& vocals, bool needsVoices) {
  // The clock is pulled onto the instrumental only through the voices: a
  // clock that runs away from the song shows here first. Not before the
  // start's resync, while the clock still runs on from the countdown.
  const std::shared_ptr<flx::Sound>& music = flx::G::sound().music;
  if (onMusic_ && !stopped_ && music && music->playing()) {
    const double drift = Conductor::songPosition - music->time();
    if (std::abs(drift) > 20) TRACE("Step ", step, ": the song clock is ", drift, " ms off the instrumental");
  }
  if (needsVoices && std::abs(vocals.time() - Conductor::songPosition) > 20) resyncVocals(vocals);
}

}  // namespace play
