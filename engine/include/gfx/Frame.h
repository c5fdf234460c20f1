#pragma once
// One frame of a graphic: the region of the image it shows and where that
// region sits inside the frame's full (untrimmed) box.
#include <string>

#include "gfx/Matrix.h"
#include "gfx/Point.h"
#include "gfx/Rect.h"

namespace gfx {

struct Frame {
  std::string name;
  /// The region in the graphic, as it lies in the image (a rotated frame's
  /// region is stored turned 90° clockwise).
  Rect frame;
  bool rotated = false;
  /// Where the region's top-left corner sits inside the source-size box
  /// (a trimmed frame's (−frameX, −frameY)).
  Point offset;
  /// The untrimmed size: frameWidth × frameHeight.
  Point sourceSize;
  bool flipX = false;
  bool flipY = false;

  /// Maps the region's own pixels (0..frame.width, 0..frame.height) into the
  /// source-size box: a rotated region turned back −90°, moved by the trim
  /// offset, then mirrored inside the box by the effective flips (the
  /// caller combines sprite, frame and animation flips).
  Matrix matrix(bool flipX, bool flipY) const;

  /// This frame cut to `clip`, a rect in the (unflipped) source-size box;
  /// a frame with an empty region when nothing is left. The source size is
  /// kept, so flipping still mirrors about the full box.
  Frame clipped(const Rect& clip) const;
};

}  // namespace gfx
