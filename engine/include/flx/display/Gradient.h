#pragma once
// Gradient sprites: colours blended from top to bottom, row by row.
#include <memory>
#include <vector>

#include "flx/core/Color.h"
#include "flx/display/Sprite.h"
#include "gfx/Bitmap.h"

namespace flx::Gradient {

/// A width × height bitmap running through `colors` from the top row to the
/// bottom row, with straight alpha. Rows go in bands of chunkSize rows of
/// one colour; without interpolation each colour takes an equal band.
/// Only the vertical form (rotation 90) is drawn: another rotation traces
/// and draws vertically.
gfx::Bitmap createGradientBitmap(int width, int height, const std::vector<Color>& colors,
                                 int chunkSize = 1, int rotation = 90, bool interpolate = true);

/// A sprite showing a new, unshared gradient graphic.
std::shared_ptr<Sprite> createGradientSprite(int width, int height,
                                             const std::vector<Color>& colors, int chunkSize = 1,
                                             int rotation = 90, bool interpolate = true);

}  // namespace flx::Gradient
