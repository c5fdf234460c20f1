#pragma once
// The soda-can wipe "sodaTransition": centred on the screen by its unscaled
// size, smoothed, and scaled about its centre. Zoomed in, most of the image
// lies off the screen; the renderer cuts each quad to what it can show.
// Zoomed out, the picture is smaller than the screen: the can draws the rest
// of each of its cameras in the picture's edge colour, so the wipe covers the
// whole screen at every scale.
#include <memory>

#include "flx/camera/Camera.h"
#include "flx/display/Sprite.h"
#include "gfx/Graphic.h"

namespace transition::data {

class SodaCan : public flx::Sprite {
 public:
  explicit SodaCan(double scale);

  /// The picture, then the camera's area around it.
  void draw() override;

 private:
  void drawSurround(flx::Camera& camera) const;

  /// One pixel of the picture's edge colour, stretched over the surround.
  std::shared_ptr<gfx::Graphic> edge_;
};

}  // namespace transition::data
