#pragma once
// Opens a state: the black screen fades away from a small soda can, which
// then zooms until its opening fills the screen and beyond.
#include <memory>

#include "flx/display/Sprite.h"
#include "transition/BasicTransition.h"

namespace transition::data {

class SodaIn : public transition::BasicTransition {
 public:
  /// `time`: seconds of the zoom.
  explicit SodaIn(double time);

  std::shared_ptr<flx::Sprite> soda;
  std::shared_ptr<flx::Sprite> blockThing;
  double time;

  void play() override;
};

}  // namespace transition::data
