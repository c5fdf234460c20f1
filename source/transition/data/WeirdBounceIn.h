#pragma once
// A black panel that holds the screen for a moment, then slides out to the
// left, uncovering the state just entered.
#include <memory>

#include "flx/display/Sprite.h"
#include "transition/BasicTransition.h"

namespace transition::data {

class WeirdBounceIn : public transition::BasicTransition {
 public:
  /// `time`: seconds of the slide, after a 0.2 s hold.
  explicit WeirdBounceIn(double time);

  std::shared_ptr<flx::Sprite> blockThing;
  double time;

  void play() override;
};

}  // namespace transition::data
