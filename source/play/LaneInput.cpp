/*
 * Derives a lane's one-frame press and release flags from a count of held frames.
 */
#include "play/LaneInput.h"

#include <algorithm>

namespace play {

void LaneInput::track(bool held) {
  time = held ? time + 1 : 0;
  press = time == 1;
  // hold still has last frame's value here, so this has to run before the next line overwrites it.
  release = hold && time == 0;
  hold = time > 0;
}

bool PlayerLanes::anyPressed() const {
  return std::ranges::any_of(lanes, [](const LaneInput& lane) { return lane.press; });
}

bool PlayerLanes::anyHeld() const {
  return std::ranges::any_of(lanes, [](const LaneInput& lane) { return lane.hold; });
}

}  // namespace play
