#include "flx/TimerManager.h"

#include <algorithm>

#include "flx/Basic.h"
#include "flx/Timer.h"
#include "rt/Trace.h"

namespace flx {

TimerManager::~TimerManager() { clear(); }

void TimerManager::add(const std::shared_ptr<Timer>& timer) {
  if (!timer || timer->manager_ == this) return;
  timer->manager_ = this;
  timers_.push_back(timer);
}

void TimerManager::remove(const Timer& timer) {
  // Only the slot is cleared: a pass may be walking the list right now.
  for (auto& slot : timers_) {
    if (slot.get() == &timer) {
      // Freed only once the list is in order: freeing its callback may free
      // an owner, which comes back here.
      std::shared_ptr<Timer> dropped = std::move(slot);
      dropped->manager_ = nullptr;
      ++removed_;
      return;
    }
  }
}

void TimerManager::update(double elapsed) {
  // Taken, not shared: a callback that updates again gets a list of its own.
  std::vector<std::shared_ptr<Timer>> due = std::move(due_);
  ++passes_;
  for (std::size_t i = 0; i < timers_.size(); ++i) {
    std::shared_ptr<Timer> timer = timers_[i];
    if (!timer || !timer->active || timer->finished) continue;
    if (!(timer->time >= 0)) {
      TRACE("timer time ", timer->time, " is negative or not a number; it runs as 0");
      timer->time = 0;
    }
    timer->counter_ += elapsed;
    if (timer->counter_ >= timer->time) due.push_back(std::move(timer));
  }
  for (const auto& timer : due) runLoops(*timer);
  --passes_;
  compact();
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
  std::vector<std::shared_ptr<Timer>> dropped = std::move(timers_);
  timers_.clear();
  removed_ = 0;
  for (auto& timer : dropped) {
    if (timer) timer->manager_ = nullptr;
  }
}

void TimerManager::cancelOwnedBy(const Basic& owner) {
  ++passes_;
  for (std::size_t i = 0; i < timers_.size(); ++i) {
    std::shared_ptr<Timer> timer = timers_[i];
    if (timer && timer->owner_.is(owner)) timer->cancel();
  }
  --passes_;
  compact();
}

std::size_t TimerManager::size() const { return timers_.size() - removed_; }

void TimerManager::compact() {
  if (removed_ == 0 || passes_ > 0) return;
  std::erase(timers_, nullptr);
  removed_ = 0;
}

}  // namespace flx
