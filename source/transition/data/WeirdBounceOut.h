#pragma once
// A black panel that slides in from the left edge until it covers the
// screen, then switches to the next state.
#include <memory>

#include "flx/display/Sprite.h"
#include "transition/BasicTransition.h"

namespace transition::data {

class WeirdBounceOut : public transition::BasicTransition {
 public:
  /// `time`: seconds of the slide.
  explicit WeirdBounceOut(double time);

  std::shared_ptr<flx::Sprite> blockThing;
  double time;

  void play() override;
};

}  // namespace transition::data
