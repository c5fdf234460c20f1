#include "transition/data/SodaCan.h"

#include <algorithm>
#include <cmath>

#include "Paths.h"
#include "flx/G.h"

namespace transition::data {

namespace {

/// The range [from, to) of frame pixels along one axis that lands on the
/// screen [0, screen), for a sprite whose frame is scaled by `scale` about
/// `origin` and stands at `position`; one pixel of margin for smoothing.
std::pair<double, double> visibleRange(double position, double origin, double scale, double screen, double frame) {
  double from = origin + (0 - position - origin) / scale;
  double to = origin + (screen - position - origin) / scale;
  if (from > to) std::swap(from, to);
  return {std::clamp(std::floor(from) - 1, 0.0, frame), std::clamp(std::ceil(to) + 1, 0.0, frame)};
}

}  // namespace

SodaCan::SodaCan(double scale) : flx::Sprite(0, 0, Paths::image("sodaTransition")) {
  antialiasing = true;
  screenCenter();
  this->scale.set(scale, scale);
}

void SodaCan::draw() {
  clipRect.reset();
  if (scale.x != 0 && scale.y != 0) {
    const auto [left, right] = visibleRange(x - offset.x, origin.x, scale.x, flx::G::width(), frameWidth());
    const auto [top, bottom] = visibleRange(y - offset.y, origin.y, scale.y, flx::G::height(), frameHeight());
    if (left > 0 || top > 0 || right < frameWidth() || bottom < frameHeight()) {
      clipRect = flx::Rect(left, top, right - left, bottom - top);
    }
  }
  flx::Sprite::draw();
}

}  // namespace transition::data
