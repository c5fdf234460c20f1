#pragma once
// One character in the older story menu's yellow band, drawn from the
// band's character sheet. A key the sheet has no animation for shows
// nothing new: the sprite keeps what it played before.
#include <string>

#include "flx/display/Sprite.h"

class MenuCharacter : public flx::Sprite {
 public:
  MenuCharacter(double x, std::string character = "bf");

  /// The key it was made with; playing another animation leaves it.
  const std::string character;
};
