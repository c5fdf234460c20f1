#pragma once
// The cast's designs: colours, hair, clothes and props of each character.
// The first week's palette is bright soda pastels, the second week's the
// same cast gone dark, the third week's a store lit by flames.
#include "images/Catalogue.h"
#include "images/Figure.h"

namespace assetgen::images {

Look lookOf(Cast cast);

}  // namespace assetgen::images
