#pragma once
#include "rt/Value.h"

namespace fuzz {

/// Same structure and values, members in the same order. With `sameTypes`
/// Int and Float stay apart (the save's style keeps them); otherwise
/// numbers compare by value, as the game's own style writes a whole Float
/// like an Int.
bool sameValue(const rt::Value& a, const rt::Value& b, bool sameTypes);

}  // namespace fuzz
