// A Sparrow atlas description (the XML beside a character's sheet).
#include "AtlasUse.h"
#include "Targets.h"
#include "gfx/SparrowAtlas.h"

namespace fuzz {

void sparrowAtlas(std::string_view input) { useFrames(gfx::parseSparrowAtlas(atlasImage(), input, "fuzz.xml")); }

}  // namespace fuzz
