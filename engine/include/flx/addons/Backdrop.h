#pragma once
// A graphic repeated across the whole camera view, along x, y or both, with
// optional space between the tiles. It moves like any object (velocity),
// and the tiling follows it, so a drifting pattern never runs out.
#include "flx/display/Sprite.h"
#include "gfx/ImageSource.h"

namespace flx {

class Backdrop : public Sprite {
 public:
  Backdrop(const gfx::ImageSource& graphic, double scrollX = 1, double scrollY = 1,
           bool repeatX = true, bool repeatY = true, int spaceX = 0, int spaceY = 0);

  bool repeatX;
  bool repeatY;
  /// Pixels between neighbouring tiles.
  int spaceX;
  int spaceY;

  /// Every tile that meets a camera's view, on each camera.
  void draw() override;
};

}  // namespace flx
