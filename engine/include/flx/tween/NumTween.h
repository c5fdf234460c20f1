#pragma once
// Hands a number moving from `from` to `to` to a function on every update.
#include "flx/tween/Tween.h"

namespace flx {

class NumTween : public Tween {
 public:
  NumTween(double from, double to, double duration, TweenOptions options,
           SharedCallback<void(double)> onValue);

  /// The number as of the last update.
  double value() const { return value_; }

 protected:
  void apply() override;

 private:
  double from_;
  double to_;
  double value_;
  SharedCallback<void(double)> onValue_;
};

}  // namespace flx
