#pragma once
// The two full-screen pieces the transitions are made of.
#include <memory>

#include "flx/Sprite.h"

namespace transition::data {

/// An opaque black sprite as large as the game, at (0, 0).
std::shared_ptr<flx::Sprite> makeBlackPanel();
/// The soda-can wipe "sodaTransition", centred on the screen by its
/// unscaled size and scaled about its centre.
std::shared_ptr<flx::Sprite> makeSodaCan(double scale);

}  // namespace transition::data
