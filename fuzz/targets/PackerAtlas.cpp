// A sprite-sheet-packer text description.
#include "AtlasUse.h"
#include "Targets.h"
#include "gfx/PackerAtlas.h"

namespace fuzz {

void packerAtlas(std::string_view input) { useFrames(gfx::parsePackerAtlas(atlasImage(), input, "fuzz.txt")); }

}  // namespace fuzz
