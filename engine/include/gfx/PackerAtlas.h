#pragma once
// Sprite-sheet-packer text descriptions: one "name = x y width height" per
// line.
#include <memory>
#include <string_view>

#include "gfx/FrameCollection.h"

namespace gfx {

/// Frames in line order; blank lines are skipped, a malformed line or a
/// region outside the image is dropped with a trace naming `sourceName`,
/// the line and what was wrong.
std::shared_ptr<FrameCollection> parsePackerAtlas(std::shared_ptr<Graphic> graphic,
                                                  std::string_view text,
                                                  std::string_view sourceName);

}  // namespace gfx
