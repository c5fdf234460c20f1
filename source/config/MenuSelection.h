#pragma once
// The selection move every option screen shares: player one's UP and DOWN
// presses, each with the scroll sound, both in one frame when both came.
#include <functional>

class Controls;

namespace config {

/// Calls `changeItem` with −1 for an UP press and +1 for a DOWN press.
void moveSelection(const Controls& controls, const std::function<void(int)>& changeItem);

}  // namespace config
