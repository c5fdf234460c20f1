#pragma once
// Character animation sheets: every frame group of a sheet drawn on one
// canvas, each pose shifted so that the table's offsets keep the feet
// where the reference pose has them.
#include "Job.h"
#include "images/Catalogue.h"

namespace assetgen::images {

void writeCharacterSheet(const CharacterSheet& sheet, const Output& out);

}  // namespace assetgen::images
