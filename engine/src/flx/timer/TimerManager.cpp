#include "flx/timer/TimerManager.h"

#include "flx/core/Basic.h"
#include "flx/timer/Timer.h"
#include "rt/Trace.h"

namespace flx {

TimerManager::~TimerManager() { clear(); }

void TimerManager::add(const std::shared_ptr<Timer>& timer) {
  if (!timer || timer->manager_ == this) return;
  timer->manager_ = this;
  timers_.add(timer);
}

void TimerManager::remove(const Timer& timer) {
  if (const std::shared_ptr<Timer> dropped = timers_.remove(timer)) dropped->manager_ = nullptr;
}

void TimerManager::update(double elapsed) {
  // Taken, not shared: a callback that updates again gets a list of its own.
  std::vector<std::shared_ptr<Timer>> due = std::move(due_);
  {
    // One pass over both: the callbacks may remove timers.
    const PassSafeList<Timer>::Pass pass(timers_);
    timers_.forEach([&](std::shared_ptr<Timer> timer) {
      if (!timer->active || timer->finished) return;
      if (!(timer->time >= 0)) {
        TRACE("timer time ", timer->time, " is negative or not a number; it runs as 0");
        timer->time = 0;
      }
      timer->counter_ += elapsed;
      if (timer->counter_ >= timer->time) due.push_back(std::move(timer));
    });
    for (const auto& timer : due) runLoops(*timer);
  }
  due.clear();
  due_ = std::move(due);
}

void TimerManager::runLoops(Timer& timer) {
  bool first = true;
  // `time` is read again after each callback: a callback may change it.
  while (timer.active && !timer.finished && timer.counter_ >= timer.time) {
    // A zero-length loop would repeat for ever: one per step.
    if (timer.time <= 0 && !first) break;
    first = false;
    timer.counter_ -= timer.time;
    ++timer.elapsedLoops_;
    if (timer.loops > 0 && timer.elapsedLoops_ >= timer.loops) {
      timer.finished = true;
      timer.active = false;
      if (timer.manager_ == this) remove(timer);
    }
    if (timer.onComplete) {
      // A callback that drops the last reference to the owner must not free
      // it under itself.
      std::shared_ptr<Basic> owner = timer.owner_.get()->weak_from_this().lock();
      Timer::Callback callback = std::move(timer.onComplete);
      timer.onComplete = nullptr;
      const int starts = timer.starts_;
      {
        struct Running {
          Timer& timer;
          ~Running() { timer.running_ = nullptr; }
        } running{timer};
        timer.running_ = &callback;
        callback(timer);
      }
      // Back in place unless the callback restarted the timer or set another.
      if (timer.starts_ == starts && !timer.onComplete) timer.onComplete = std::move(callback);
    }
  }
}

void TimerManager::clear() {
  // The list is emptied before the timers are freed: freeing one may free
  // an owner, which cancels its timers here.
  std::vector<std::shared_ptr<Timer>> dropped = timers_.takeAll();
  for (auto& timer : dropped) {
    if (timer) timer->manager_ = nullptr;
  }
}

void TimerManager::cancelOwnedBy(const Basic& owner) {
  timers_.forEach([&](const std::shared_ptr<Timer>& timer) {
    if (timer->owner_.is(owner)) timer->cancel();
  });
}

std::size_t TimerManager::size() const { return timers_.size(); }

}  // namespace flx
