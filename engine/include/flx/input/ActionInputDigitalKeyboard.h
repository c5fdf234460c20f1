#pragma once
#include "flx/input/ActionInput.h"
#include "flx/input/KeyCode.h"

namespace flx {

/// A key in a trigger state: ActionInputDigitalKeyboard(Key::SPACE, InputState::JUST_PRESSED).
class ActionInputDigitalKeyboard : public ActionInput {
 public:
  ActionInputDigitalKeyboard(int key, InputState trigger) : ActionInput(InputDevice::KEYBOARD, key, trigger, -1) {}
  bool check() const override;
};

}  // namespace flx
