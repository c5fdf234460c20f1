#include "gfx/Frame.h"

namespace gfx {

Matrix Frame::matrix(bool flipX, bool flipY) const {
  Matrix m;
  if (rotated) {
    // The packer stored the region turned 90° clockwise: (x, y) of the stored
    // region shows at (y, storedWidth − x).
    m = Matrix{0, -1, 1, 0, 0, frame.width};
  }
  m.translate(offset.x, offset.y);
  if (flipX) m.scale(-1, 1).translate(sourceSize.x, 0);
  if (flipY) m.scale(1, -1).translate(0, sourceSize.y);
  return m;
}

Frame Frame::clipped(const Rect& clip) const {
  Frame result = *this;
  // The region as it shows inside the source-size box.
  const Rect shown{offset.x, offset.y, rotated ? frame.height : frame.width,
                   rotated ? frame.width : frame.height};
  const Rect kept = shown.intersection(clip);
  result.offset = {kept.x, kept.y};
  if (rotated) {
    // Back into the stored region: shown (sx, sy) came from stored
    // (storedWidth − (sy − offset.y), sx − offset.x).
    result.frame = Rect{frame.x + frame.width - (kept.bottom() - offset.y),
                        frame.y + (kept.x - offset.x), kept.height, kept.width};
  } else {
    result.frame = Rect{frame.x + (kept.x - offset.x), frame.y + (kept.y - offset.y), kept.width,
                        kept.height};
  }
  return result;
}

}  // namespace gfx
