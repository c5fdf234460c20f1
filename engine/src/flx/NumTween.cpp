/*
 * Maps the tween's scale onto a range and reports each value to an optional callback: from 10 to
 * 20, scale 0.25 gives 12.5.
 */
#include "flx/NumTween.h"

namespace flx {

NumTween::NumTween(double from, double to, double duration, TweenOptions options,
                   std::function<void(double)> onValue)
    : Tween(duration, std::move(options)),
      from_(from),
      to_(to),
      value_(from),
      onValue_(std::move(onValue)) {}

void NumTween::apply() {
  value_ = from_ + (to_ - from_) * scale();
  if (onValue_) onValue_(value_);
}

}  // namespace flx
