#pragma once
#include "gfx/Point.h"

namespace flx {

/// The objects' points (scale, offset, origin, scroll, positions) are the
/// graphics layer's, so they pass to frames and matrices as they are.
using Point = gfx::Point;

}  // namespace flx
