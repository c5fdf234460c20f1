/*
 * Gives an input device's name as text, falling back to "NONE" for a value outside the enum.
 */
#include "flx/input/ActionInput.h"

namespace flx {

std::string toString(InputDevice device) {
  switch (device) {
    case InputDevice::KEYBOARD: return "KEYBOARD";
    case InputDevice::MOUSE: return "MOUSE";
    case InputDevice::GAMEPAD: return "GAMEPAD";
    case InputDevice::NONE: break;
  }
  return "NONE";
}

}  // namespace flx
