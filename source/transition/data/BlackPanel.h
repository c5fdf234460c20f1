#pragma once
// The black panel the transitions slide or fade over the screen.
#include <memory>

#include "flx/display/Sprite.h"

namespace transition::data {

/// An opaque black sprite as large as the game, at (0, 0).
std::shared_ptr<flx::Sprite> makeBlackPanel();

}  // namespace transition::data
