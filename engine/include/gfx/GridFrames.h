#pragma once
#include <memory>

#include "gfx/FrameCollection.h"

namespace gfx {

/// Cells of frameWidth × frameHeight numbered row by row. A frame width of 0
/// means the image height (square cells), a frame height of 0 means the frame
/// width. Negative sizes, or cells larger than the image, give an empty
/// collection and a trace.
std::shared_ptr<FrameCollection> makeGridFrames(std::shared_ptr<Graphic> graphic, int frameWidth,
                                                int frameHeight);

}  // namespace gfx
