#pragma once
// The soda-can wipe "sodaTransition": centred on the screen by its unscaled
// size, smoothed, and scaled about its centre. Zoomed in, most of the image
// lies off the screen; the renderer cuts each quad to what it can show.
#include "flx/Sprite.h"

namespace transition::data {

class SodaCan : public flx::Sprite {
 public:
  explicit SodaCan(double scale);
};

}  // namespace transition::data
