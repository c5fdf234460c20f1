#include "flx/addons/Backdrop.h"

#include <cmath>

#include "flx/camera/Camera.h"
#include "flx/camera/CameraFrontEnd.h"
#include "flx/core/G.h"

namespace flx {

namespace {

/// The tile indices k for which a tile at start + k·period (period wide)
/// meets [viewLeft, viewRight).
struct TileSpan {
  int first;
  int last;
};

TileSpan tilesCovering(double start, double tile, double period, double viewLeft, double viewRight) {
  return {static_cast<int>(std::floor((viewLeft - start - tile) / period)) + 1,
          static_cast<int>(std::ceil((viewRight - start) / period)) - 1};
}

}  // namespace

Backdrop::Backdrop(const gfx::ImageSource& graphic, double scrollX, double scrollY, bool repeatX,
                   bool repeatY, int spaceX, int spaceY)
    : Sprite(0, 0, graphic), repeatX(repeatX), repeatY(repeatY), spaceX(spaceX), spaceY(spaceY) {
  scrollFactor.set(scrollX, scrollY);
}

void Backdrop::draw() {
  if (!exists || !visible || alpha() <= 0 || frame() == nullptr) return;
  if (frameWidth() <= 0 || frameHeight() <= 0) return;
  G::cameras();  // the front end fills the default draw list
  const double periodX = frameWidth() + spaceX;
  const double periodY = frameHeight() + spaceY;
  const double homeX = x;
  const double homeY = y;
  for (const auto& camera : getCameras()) {
    if (!camera || !camera->exists || !camera->visible) continue;
    // The camera shows camera-space [w/2 − w/(2·zoom), w/2 + w/(2·zoom)).
    const double halfWidth = camera->width / (2 * camera->zoom);
    const double halfHeight = camera->height / (2 * camera->zoom);
    const Point screen = getScreenPosition(camera.get());
    const TileSpan columns =
        repeatX ? tilesCovering(screen.x - offset.x, frameWidth(), periodX, camera->width / 2.0 - halfWidth,
                                camera->width / 2.0 + halfWidth)
                : TileSpan{0, 0};
    const TileSpan rows =
        repeatY ? tilesCovering(screen.y - offset.y, frameHeight(), periodY,
                                camera->height / 2.0 - halfHeight, camera->height / 2.0 + halfHeight)
                : TileSpan{0, 0};
    // Each tile is this sprite drawn from a shifted position.
    for (int row = rows.first; row <= rows.last; ++row) {
      for (int column = columns.first; column <= columns.last; ++column) {
        x = homeX + column * periodX;
        y = homeY + row * periodY;
        drawOn(*camera);
      }
    }
  }
  x = homeX;
  y = homeY;
}

}  // namespace flx
