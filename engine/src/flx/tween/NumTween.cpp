/*
 * Tweens a plain number: apply() maps the scale set by Tween onto from_ to to_ and passes the
 * value on.
 */
#include "flx/tween/NumTween.h"

#include "rt/Error.h"

namespace flx {

NumTween::NumTween(double from, double to, double duration, TweenOptions options,
                   SharedCallback<void(double)> onValue)
    : Tween(duration, std::move(options)),
      from_(from),
      to_(to),
      value_(from),
      onValue_(std::move(onValue)) {
  if (onValue_ && !hasOwner()) throw rt::Error("tween: an onValue needs its owner (TweenOptions::owner)");
}

void NumTween::apply() {
  // From 10 to 20, a scale of 0.25 gives 12.5.
  value_ = from_ + (to_ - from_) * scale();
  if (onValue_) onValue_(value_);
}

}  // namespace flx
