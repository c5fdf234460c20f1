#pragma once
// One binding of a digital action: a key or gamepad input in one trigger
// state (PRESSED = held, first step included; JUST_PRESSED; JUST_RELEASED).
// Inputs are shared: two action sets may hold the same input objects.
#include <string>

#include "flx/input/InputState.h"

namespace flx {

enum class InputDevice { NONE, KEYBOARD, MOUSE, GAMEPAD };
std::string toString(InputDevice device);

class ActionInput {
 public:
  virtual ~ActionInput() = default;

  /// Whether the input is in its trigger state in this step; false once
  /// destroyed.
  virtual bool check() const = 0;
  void destroy() { destroyed_ = true; }
  bool destroyed() const { return destroyed_; }

  InputDevice device() const { return device_; }
  /// The key code or gamepad input id.
  int inputID() const { return inputID_; }
  InputState trigger() const { return trigger_; }
  /// The gamepad slot (or GamepadManager's ALL / FIRST_ACTIVE); −1 for the
  /// keyboard.
  int deviceID() const { return deviceID_; }

 protected:
  ActionInput(InputDevice device, int inputID, InputState trigger, int deviceID)
      : device_(device), inputID_(inputID), trigger_(trigger), deviceID_(deviceID) {}

 private:
  InputDevice device_;
  int inputID_;
  InputState trigger_;
  int deviceID_;
  bool destroyed_ = false;
};

}  // namespace flx
