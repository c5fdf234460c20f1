#include "flx/tween/Tween.h"

#include <cmath>

#include "flx/core/Engine.h"
#include "flx/core/G.h"
#include "flx/tween/NumTween.h"
#include "flx/tween/TweenManager.h"
#include "flx/tween/VarTween.h"
#include "rt/BlockPool.h"
#include "rt/Error.h"
#include "rt/Trace.h"

namespace flx {
namespace {

double usableDuration(double duration) {
  if (std::isnan(duration)) return 0;
  if (duration < 0) {
    TRACE("tween duration ", duration, " is negative; it runs as 0");
    return 0;
  }
  return duration;
}

}  // namespace

Tween::Tween(double duration, TweenOptions options)
    : ease(options.ease),
      // A NaN delay would keep the tween from ever starting or finishing.
      startDelay(options.startDelay >= 0 ? options.startDelay : 0),
      onComplete(std::move(options.onComplete)),
      type(options.type),
      duration_(usableDuration(duration)) {
  if (options.owner != nullptr) {
    owner_ = Owner(*options.owner);
  } else if (onComplete) {
    throw rt::Error("tween: an onComplete needs its owner (TweenOptions::owner)");
  }
}

void Tween::adoptOwner(Basic& owner) {
  if (!owner_) owner_ = Owner(owner);
}

std::shared_ptr<VarTween> Tween::tween(const std::shared_ptr<Basic>& target,
                                       std::initializer_list<TweenGoal> goals, double duration,
                                       TweenOptions options) {
  return G::engine().tweens().add(
      rt::makePooled<VarTween>(target, goals, duration, std::move(options)));
}

std::shared_ptr<NumTween> Tween::num(double from, double to, double duration, TweenOptions options,
                                     SharedCallback<void(double)> onValue) {
  return G::engine().tweens().add(
      rt::makePooled<NumTween>(from, to, duration, std::move(options), std::move(onValue)));
}

void Tween::cancelTweensOf(const std::shared_ptr<Basic>& target,
                           const std::vector<std::string>& fieldPaths) {
  G::engine().tweens().cancelTweensOf(target.get(), fieldPaths);
}

void Tween::completeTweensOf(const std::shared_ptr<Basic>& target,
                             const std::vector<std::string>& fieldPaths) {
  G::engine().tweens().completeTweensOf(target.get(), fieldPaths);
}

void Tween::cancel() {
  active = false;
  if (manager_ != nullptr) manager_->remove(*this);
}

bool Tween::isTweenOf(const Basic*, const std::vector<std::string>&) const { return false; }

void Tween::update(double elapsed) {
  time_ += elapsed;
  // A ping-pong tween waits for its start delay only before its first run.
  const double delay = executions > 0 ? 0 : startDelay;
  if (time_ < delay) return;
  if (!begun_) {
    begun_ = true;
    begin();
  }
  double eased = 1;
  if (time_ >= delay + duration_) {
    finished = true;
  } else {
    const double progress = (time_ - delay) / duration_;
    eased = ease != nullptr ? ease(progress) : progress;
  }
  scale_ = backward ? 1 - eased : eased;
  apply();
}

void Tween::finish() {
  const double delay = executions > 0 ? 0 : startDelay;
  ++executions;
  // Keep this tween alive through a callback that cancels it.
  std::shared_ptr<Tween> self = shared_from_this();
  if (onComplete) {
    // A callback that drops the last reference to the owner must not free
    // it under itself.
    std::shared_ptr<Basic> owner = owner_ ? owner_.get()->weak_from_this().lock() : nullptr;
    // Shared, so it survives the callback replacing it.
    const auto callback = onComplete;
    callback(*this);
  }
  if (type == TweenType::ONESHOT) {
    if (finished) cancel();
    return;
  }
  if (!active || !finished) return;
  // Ping-pong: turn round and carry the time past the end into the new run.
  time_ = duration_ > 0 ? std::fmod(time_ - delay, duration_) : 0;
  backward = !backward;
  finished = false;
}

void Tween::complete() {
  if (finished || type == TweenType::PINGPONG) return;
  if (!begun_) {
    begun_ = true;
    begin();
  }
  time_ = startDelay + duration_;
  scale_ = backward ? 0 : 1;
  apply();
  finished = true;
  finish();
}

}  // namespace flx
