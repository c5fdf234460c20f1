#pragma once
// Runs the engine's timers once per step, before the tweens. All timers
// advance first; then each one that completed loops calls back once per
// loop. A finished timer leaves the manager before its last callback. A
// timer whose owner is gone is dropped without calling back.
#include <cstddef>
#include <memory>
#include <vector>

#include "flx/core/PassSafeList.h"

namespace flx {

class Basic;
class Timer;

class TimerManager {
 public:
  TimerManager() = default;
  TimerManager(const TimerManager&) = delete;
  TimerManager& operator=(const TimerManager&) = delete;
  ~TimerManager();

  void add(const std::shared_ptr<Timer>& timer);
  void remove(const Timer& timer);
  void update(double elapsed);
  /// Drops every timer without calling back.
  void clear();
  /// Stops every timer `owner` owns, without calling back.
  void cancelOwnedBy(const Basic& owner);
  /// The number of registered timers.
  std::size_t size() const;

 private:
  void runLoops(Timer& timer);

  PassSafeList<Timer> timers_;
  // The timers an update found due, kept for its capacity (see the tween
  // manager's).
  std::vector<std::shared_ptr<Timer>> due_;
};

}  // namespace flx
