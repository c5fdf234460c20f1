/*
 * Draws the picture through the base sprite, then fills what it leaves bare in each visible
 * camera. drawSurround() finds the picture's box on the camera, cuts the remaining view into at
 * most four bands and sends them as one batch of quads, textured with the single pixel made in the
 * constructor.
 */
#include "transition/data/SodaCan.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "Paths.h"
#include "flx/display/BitmapFrontEnd.h"
#include "gfx/GraphicCache.h"

namespace transition::data {

namespace {
// The picture is opaque black around its see-through can.
constexpr std::uint32_t kEdgeColor = 0xFF000000;
}  // namespace

SodaCan::SodaCan(double scale)
    : flx::Sprite(0, 0, Paths::image("sodaTransition")), edge_(flx::G::bitmap().makeGraphic(1, 1, kEdgeColor)) {
  antialiasing = true;
  screenCenter();
  this->scale.set(scale, scale);
}

void SodaCan::draw() {
  flx::Sprite::draw();
  // The base draw's own checks cannot stop the code below, so they are repeated here;
  // drawSurround() relies on frame() not being null.
  if (!exists || !visible || alpha() <= 0 || frame() == nullptr) return;
  for (const auto& camera : getCameras()) {
    if (camera && camera->exists && camera->visible) drawSurround(*camera);
  }
}

void SodaCan::drawSurround(flx::Camera& camera) const {
  const gfx::Frame& shown = *frame();
  const gfx::Matrix m = drawMatrix(shown, camera);
  const gfx::Point a = m.apply({0, 0});
  const gfx::Point b = m.apply({shown.frame.width, shown.frame.height});
  const flx::Rect view = camera.screenRect();
  // A NaN would pass through the clamps below and end up in the vertices.
  if (!std::isfinite(a.x) || !std::isfinite(a.y) || !std::isfinite(b.x) || !std::isfinite(b.y)) return;
  // The picture's box, held inside the view: the bands above, below, left
  // and right of it fill the rest of the view.
  const double left = std::clamp(std::min(a.x, b.x), view.left(), view.right());
  const double right = std::clamp(std::max(a.x, b.x), view.left(), view.right());
  const double top = std::clamp(std::min(a.y, b.y), view.top(), view.bottom());
  const double bottom = std::clamp(std::max(a.y, b.y), view.top(), view.bottom());
  const flx::Rect bands[] = {
      {view.left(), view.top(), view.width, top - view.top()},
      {view.left(), bottom, view.width, view.bottom() - bottom},
      {view.left(), top, left - view.left(), bottom - top},
      {right, top, view.right() - right, bottom - top},
  };

  const auto r = static_cast<std::uint8_t>(color.red());
  const auto g = static_cast<std::uint8_t>(color.green());
  const auto bl = static_cast<std::uint8_t>(color.blue());
  // The surround takes the sprite's tint and alpha, so it fades together with the picture; an
  // alpha of 0.5 becomes 128.
  const auto alphaByte = static_cast<std::uint8_t>(std::lround(alpha() * 255));
  gfx::Vertex quads[4 * 4];
  std::size_t count = 0;
  for (const flx::Rect& band : bands) {
    if (band.width <= 0 || band.height <= 0) continue;
    // The whole one-pixel texture on each band, sampled sharp.
    const double corners[4][4] = {{band.left(), band.top(), 0, 0},
                                  {band.right(), band.top(), 1, 0},
                                  {band.right(), band.bottom(), 1, 1},
                                  {band.left(), band.bottom(), 0, 1}};
    for (const auto& c : corners) {
      quads[count++] = {static_cast<float>(c[0]), static_cast<float>(c[1]), r, g, bl, alphaByte,
                        static_cast<float>(c[2]), static_cast<float>(c[3])};
    }
  }
  if (count > 0) camera.drawQuads(edge_, {quads, count}, blend, false);
}

}  // namespace transition::data
