#pragma once
#include "flx/input/ActionInput.h"
#include "flx/input/GamepadInputID.h"

namespace flx {

/// A gamepad input in a trigger state, on one pad slot, on any pad (ALL) or
/// on the first connected one (FIRST_ACTIVE). Without that pad it matches
/// only the RELEASED trigger.
class ActionInputDigitalGamepad : public ActionInput {
 public:
  static constexpr int ALL = -1;
  static constexpr int FIRST_ACTIVE = -2;

  ActionInputDigitalGamepad(int inputID, InputState trigger, int gamepadID = FIRST_ACTIVE)
      : ActionInput(InputDevice::GAMEPAD, inputID, trigger, gamepadID) {}
  bool check() const override;
};

}  // namespace flx
