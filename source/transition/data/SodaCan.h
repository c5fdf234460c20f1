#pragma once
// The soda-can wipe "sodaTransition": centred on the screen by its unscaled
// size and scaled about its centre. Zoomed in, only a small part of the
// image lies on the screen, so it draws only that part: a full-size quad
// would be tens of thousands of pixels across, which software renderers
// rasterise in full.
#include "flx/Sprite.h"

namespace transition::data {

class SodaCan : public flx::Sprite {
 public:
  explicit SodaCan(double scale);

  void draw() override;
};

}  // namespace transition::data
