/*
 * Builds a two-colour cell pattern as a bitmap; create wraps the result of createGrid in a sprite.
 */
#include "flx/addons/GridOverlay.h"

#include <algorithm>

#include "flx/core/G.h"
#include "gfx/Bitmap.h"

namespace flx::GridOverlay {

std::shared_ptr<Sprite> create(int cellWidth, int cellHeight, int width, int height, bool alternate,
                               Color color1, Color color2) {
  auto sprite = std::make_shared<Sprite>();
  sprite->loadGraphic(createGrid(cellWidth, cellHeight, width, height, alternate, color1, color2));
  return sprite;
}

std::shared_ptr<gfx::Graphic> createGrid(int cellWidth, int cellHeight, int width, int height,
                                         bool alternate, Color color1, Color color2) {
  // A size of zero or less means the game's own size, which needs a running engine: G::width
  // throws without one.
  if (width <= 0) width = G::width();
  if (height <= 0) height = G::height();
  cellWidth = std::max(1, cellWidth);
  cellHeight = std::max(1, cellHeight);
  gfx::Bitmap grid(width, height);
  // A cell that has begun counts: 100 pixels with cells of 30 give columns at 0, 30, 60 and 90.
  for (int row = 0; row * cellHeight < height; ++row) {
    for (int column = 0; column * cellWidth < width; ++column) {
      // Without alternate the row plays no part, so the result is vertical stripes instead of a
      // checkerboard.
      const bool first = alternate ? (row + column) % 2 == 0 : column % 2 == 0;
      grid.fillRect(column * cellWidth, row * cellHeight, cellWidth, cellHeight,
                    first ? color1 : color2);
    }
  }
  auto graphic = std::make_shared<gfx::Graphic>("grid", std::move(grid));
  graphic->unique = true;
  return graphic;
}

}  // namespace flx::GridOverlay
