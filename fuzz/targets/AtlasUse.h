#pragma once
// What a sprite does with the frames of an atlas: every frame's matrix in
// each flip, then one animation through all of them, drawn.
#include <memory>

#include "gfx/FrameCollection.h"
#include "gfx/Graphic.h"

namespace fuzz {

/// The image both atlas entries cut their frames from.
std::shared_ptr<gfx::Graphic> atlasImage();
void useFrames(const std::shared_ptr<gfx::FrameCollection>& frames);

}  // namespace fuzz
