#pragma once
// A countdown that calls back once per completed loop. It belongs to the
// object its callback calls into, so it may capture that object's `this`:
//
//   std::make_shared<flx::Timer>(*this)->start(2, [this](flx::Timer&) { close(); });
//
// The timer stops, without calling back, when its owner is destroyed or
// freed, when the owner (a sub-state) closes, and at every state switch.
// A new timer is inactive and outside the manager; start() registers it
// with the current engine's timer manager. Several loops completed in one
// step give one callback each, and `time` is re-read after every callback.
// Every loop calls the same callback object, so what a mutable callback
// keeps (a count of its loops) carries from loop to loop.
#include <functional>
#include <memory>

#include "flx/core/Owner.h"

namespace flx {

class Basic;
class TimerManager;

class Timer : public std::enable_shared_from_this<Timer> {
 public:
  using Callback = std::function<void(Timer&)>;

  explicit Timer(Basic& owner) : owner_(owner) {}
  Timer(const Timer&) = delete;
  Timer& operator=(const Timer&) = delete;

  /// Seconds per loop. A negative or NaN time is taken as 0 (with a
  /// trace): such a timer completes one loop per step.
  double time = 0;
  /// Loops to run; 0 runs forever.
  int loops = 0;
  /// False pauses a started timer; it never starts a timer by itself.
  bool active = false;
  bool finished = false;
  Callback onComplete;

  /// (Re)starts the timer and registers it; returns it.
  std::shared_ptr<Timer> start(double time = 1, Callback onComplete = nullptr, int loops = 1);
  /// Restarts the count with a new time (negative keeps the current one).
  std::shared_ptr<Timer> reset(double newTime = -1);
  /// Stops the timer and takes it out of the manager; no callback.
  void cancel();

  double timeLeft() const { return time - counter_; }
  double elapsedTime() const { return counter_; }
  int loopsLeft() const { return loops - elapsedLoops_; }
  int elapsedLoops() const { return elapsedLoops_; }
  /// The share of the current loop done, 0..1.
  double progress() const { return time > 0 ? counter_ / time : 0; }

 private:
  friend class TimerManager;

  Owner owner_;
  TimerManager* manager_ = nullptr;
  // While the callback runs it is held here, outside onComplete, so that
  // replacing onComplete (or restarting) from inside it frees nothing that
  // runs; `starts_` tells the manager whether to put it back.
  Callback* running_ = nullptr;
  int starts_ = 0;
  double counter_ = 0;
  int elapsedLoops_ = 0;
};

}  // namespace flx
