#include "flx/input/InputState.h"

namespace flx {

bool matches(InputState current, InputState trigger) {
  switch (trigger) {
    case InputState::PRESSED:
      return current == InputState::PRESSED || current == InputState::JUST_PRESSED;
    case InputState::RELEASED:
      return current == InputState::RELEASED || current == InputState::JUST_RELEASED;
    default:
      return current == trigger;
  }
}

void InputButton::press() {
  if (down_) return;
  down_ = true;
  pressEvent_ = true;
}

void InputButton::release() { down_ = false; }

void InputButton::step() {
  if (state_ == InputState::JUST_PRESSED) state_ = InputState::PRESSED;
  if (state_ == InputState::JUST_RELEASED) state_ = InputState::RELEASED;
  if (releaseNext_) {
    // This step shows the tap's release; newer events wait for the next one.
    releaseNext_ = false;
    state_ = InputState::JUST_RELEASED;
    return;
  }
  // A press since the last step is a new press, even when the key was held
  // before it and let go in between.
  if (pressEvent_) {
    state_ = InputState::JUST_PRESSED;
    releaseNext_ = !down_;
  } else if (!down_ && pressed()) {
    state_ = InputState::JUST_RELEASED;
  }
  pressEvent_ = false;
}

void InputButton::reset() { *this = InputButton(); }

}  // namespace flx
