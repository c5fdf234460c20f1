#pragma once
// A colour for a range of a text's characters (Text::addFormat).
#include "flx/core/Color.h"

namespace flx {

struct TextFormat {
  explicit TextFormat(Color fontColor = Color::WHITE) : fontColor(fontColor) {}
  Color fontColor;
};

}  // namespace flx
