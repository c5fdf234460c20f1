/*
 * Tests one gamepad input against its trigger, on the pad with a given id, the first active pad,
 * or every active pad until one matches.
 */
#include "flx/input/ActionInputDigitalGamepad.h"

#include "flx/input/GamepadManager.h"

namespace flx {

bool ActionInputDigitalGamepad::check() const {
  if (destroyed()) return false;
  GamepadManager& pads = G::gamepads();
  if (deviceID() == ALL) {
    for (const auto& pad : pads.getActiveGamepads()) {
      if (matches(pad->state(inputID()), trigger())) return true;
    }
    return false;
  }
  auto pad = deviceID() == FIRST_ACTIVE ? pads.firstActive() : pads.getByID(deviceID());
  // A missing pad reads as RELEASED, so a RELEASED trigger holds here, while ALL with no pads
  // gives false.
  return matches(pad ? pad->state(inputID()) : InputState::RELEASED, trigger());
}

}  // namespace flx
