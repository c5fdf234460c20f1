/*
 * Sets up, restarts and cancels a timer, while TimerManager counts its time and calls its
 * callback.
 */
#include "flx/timer/Timer.h"

#include <cmath>

#include "flx/core/Engine.h"
#include "flx/core/G.h"
#include "flx/timer/TimerManager.h"
#include "rt/Trace.h"

namespace flx {

std::shared_ptr<Timer> Timer::start(double newTime, Callback callback, int newLoops) {
  if (!(newTime >= 0)) {
    TRACE("timer time ", newTime, " is negative or not a number; it runs as 0");
    newTime = 0;
  }
  time = newTime;
  loops = newLoops;
  onComplete = std::move(callback);
  // TimerManager::runLoops() compares this count around a callback to see whether the callback
  // restarted the timer.
  ++starts_;
  active = true;
  finished = false;
  counter_ = 0;
  elapsedLoops_ = 0;
  if (manager_ == nullptr) G::engine().timers().add(shared_from_this());
  return shared_from_this();
}

std::shared_ptr<Timer> Timer::reset(double newTime) {
  if (newTime < 0) newTime = time;
  // While a callback runs, onComplete has been moved out and running_ points to it, so a reset
  // from inside takes it from there.
  Callback callback = running_ != nullptr ? *running_ : onComplete;
  return start(newTime, std::move(callback), loops);
}

void Timer::cancel() {
  finished = true;
  active = false;
  if (manager_ != nullptr) manager_->remove(*this);
}

}  // namespace flx
