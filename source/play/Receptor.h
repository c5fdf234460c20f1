#pragma once
// A receptor: the fixed arrow of one lane that the notes scroll toward,
// four a side. It shows "static", plays "pressed" or "confirm" (24 frames a
// second, once) and has four colour animations that nothing plays. It
// comes in over its first second: it drops 10 px onto the receptor line and
// fades in, with circular-out easing, after 0.5 s and 0.2 s more per lane.
#include <array>
#include <memory>

#include "flx/display/Sprite.h"

namespace play {

/// The lanes' names in lane order, as the note atlas and the poses spell
/// them.
inline constexpr std::array<const char*, 4> laneNames = {"LEFT", "DOWN", "UP", "RIGHT"};

/// The receptor of `lane` (0 to 3, its ID) of side 0 (the opponent) or 1
/// (the player, half a screen further right), for the receptor line at
/// `lineY`; scaled to the size of a note when `noteSized`.
std::shared_ptr<flx::Sprite> makeReceptor(int lane, int side, double lineY, bool noteSized);

}  // namespace play
