#pragma once
// Checkerboards: cells of two colours, the first at the top-left. With
// `alternate` each row starts with the other colour than the row above (a
// checker); without, every row is the same (vertical stripes). Cells cut by
// the right or bottom edge are drawn in part.
#include <memory>

#include "flx/core/Color.h"
#include "flx/display/Sprite.h"
#include "gfx/Graphic.h"

namespace flx::GridOverlay {

/// A sprite of the grid at (0, 0). A width or height ≤ 0 is the game's.
std::shared_ptr<Sprite> create(int cellWidth, int cellHeight, int width = -1, int height = -1,
                               bool alternate = true, Color color1 = 0xFFE7E6E6,
                               Color color2 = 0xFFD6D6D6);

/// The grid as a graphic of its own (for a backdrop's tile).
std::shared_ptr<gfx::Graphic> createGrid(int cellWidth, int cellHeight, int width = -1,
                                         int height = -1, bool alternate = true,
                                         Color color1 = 0xFFE7E6E6, Color color2 = 0xFFD6D6D6);

}  // namespace flx::GridOverlay
