#pragma once
// Sparrow atlas descriptions:
//   <TextureAtlas><SubTexture name x y width height
//       [frameX frameY frameWidth frameHeight] [rotated] [flipX] [flipY]/>...
#include <memory>
#include <string_view>

#include "gfx/FrameCollection.h"

namespace gfx {

/// Frames in document order. `sourceName` names the description in traces.
/// A document that does not parse gives an empty collection; a SubTexture
/// with a missing or bad attribute, a negative size or a region outside the
/// image is dropped. Each problem is traced with the name and what was wrong.
std::shared_ptr<FrameCollection> parseSparrowAtlas(std::shared_ptr<Graphic> graphic,
                                                   std::string_view xml,
                                                   std::string_view sourceName);

}  // namespace gfx
