#pragma once
// Closes a state: the can's opening shrinks from beyond the screen to a
// small can, and the screen turns black just as the switch happens.
#include <memory>

#include "flx/display/Sprite.h"
#include "transition/BasicTransition.h"

namespace transition::data {

class SodaOut : public transition::BasicTransition {
 public:
  /// `time`: seconds of the zoom.
  explicit SodaOut(double time);

  std::shared_ptr<flx::Sprite> soda;
  std::shared_ptr<flx::Sprite> blockThing;
  double time;

  void play() override;
};

}  // namespace transition::data
