#pragma once
#include "gfx/Rect.h"

namespace flx {

/// The objects' rectangles (clip rects, camera viewports, hit boxes) are the
/// graphics layer's, so they pass to frames and the renderer as they are.
using Rect = gfx::Rect;

}  // namespace flx
