/*
 * Keeps the button states of one pad and answers queries about them. Button events and axis moves
 * both end in buttonEvent, which only records a press or release; step then moves the states on,
 * so queries see an event after the next step. Single, list and "first" queries share test and
 * first, which take the InputButton method to ask as a pointer.
 */
#include "flx/input/Gamepad.h"

#include <SDL_gamecontroller.h>

namespace flx {

namespace {

using ID = GamepadInputID;

// The digital inputs each analog axis drives past the dead zone: one for
// each side of a stick axis (SDL's y points down), one for a trigger.
struct AxisInputs {
  int sdlAxis;
  int negative;
  int positive;
};

// A trigger has no negative side, since SDL reports it from 0 upwards; NONE marks that, and
// axisEvent skips it.
constexpr AxisInputs kAxes[] = {
    {SDL_CONTROLLER_AXIS_LEFTX, ID::LEFT_STICK_DIGITAL_LEFT, ID::LEFT_STICK_DIGITAL_RIGHT},
    {SDL_CONTROLLER_AXIS_LEFTY, ID::LEFT_STICK_DIGITAL_UP, ID::LEFT_STICK_DIGITAL_DOWN},
    {SDL_CONTROLLER_AXIS_RIGHTX, ID::RIGHT_STICK_DIGITAL_LEFT, ID::RIGHT_STICK_DIGITAL_RIGHT},
    {SDL_CONTROLLER_AXIS_RIGHTY, ID::RIGHT_STICK_DIGITAL_UP, ID::RIGHT_STICK_DIGITAL_DOWN},
    {SDL_CONTROLLER_AXIS_TRIGGERLEFT, ID::NONE, ID::LEFT_TRIGGER},
    {SDL_CONTROLLER_AXIS_TRIGGERRIGHT, ID::NONE, ID::RIGHT_TRIGGER},
};

}  // namespace

Gamepad::Gamepad(int id, std::string name) : id_(id), name_(std::move(name)) {}

bool Gamepad::test(int inputID, bool (InputButton::*check)() const) const {
  // ANY has no button of its own, so it is answered by searching them all.
  if (inputID == ID::ANY) return first(check) != ID::NONE;
  return inputID >= 0 && inputID < ID::COUNT && (inputs_[inputID].*check)();
}

// Scans upwards, so when several inputs qualify the lowest id wins.
int Gamepad::first(bool (InputButton::*check)() const) const {
  for (int id = 0; id < ID::COUNT; ++id) {
    if ((inputs_[id].*check)()) return id;
  }
  return ID::NONE;
}

bool Gamepad::pressed(int inputID) const { return test(inputID, &InputButton::pressed); }
bool Gamepad::justPressed(int inputID) const { return test(inputID, &InputButton::justPressed); }
bool Gamepad::justReleased(int inputID) const { return test(inputID, &InputButton::justReleased); }

// Gives ANY no special treatment, unlike test; an id out of range reads as RELEASED.
InputState Gamepad::state(int inputID) const {
  return inputID >= 0 && inputID < ID::COUNT ? inputs_[inputID].state() : InputState::RELEASED;
}

bool Gamepad::any(std::initializer_list<int> ids, bool (InputButton::*check)() const) const {
  for (int id : ids) {
    if (test(id, check)) return true;
  }
  return false;
}

bool Gamepad::anyPressed(std::initializer_list<int> ids) const { return any(ids, &InputButton::pressed); }
bool Gamepad::anyJustPressed(std::initializer_list<int> ids) const { return any(ids, &InputButton::justPressed); }
bool Gamepad::anyJustReleased(std::initializer_list<int> ids) const {
  return any(ids, &InputButton::justReleased);
}

bool Gamepad::anyButton(InputState state) const {
  for (const InputButton& input : inputs_) {
    if (matches(input.state(), state)) return true;
  }
  return false;
}

int Gamepad::firstPressedID() const { return first(&InputButton::pressed); }
int Gamepad::firstJustPressedID() const { return first(&InputButton::justPressed); }
int Gamepad::firstJustReleasedID() const { return first(&InputButton::justReleased); }

void Gamepad::buttonEvent(int inputID, bool down) {
  if (inputID < 0 || inputID >= ID::COUNT) return;
  if (down) {
    inputs_[inputID].press();
  } else {
    inputs_[inputID].release();
  }
}

void Gamepad::axisEvent(int sdlAxis, double value) {
  for (const AxisInputs& axis : kAxes) {
    if (axis.sdlAxis != sdlAxis) continue;
    if (axis.negative != ID::NONE) buttonEvent(axis.negative, value < -deadZone);
    buttonEvent(axis.positive, value > deadZone);
  }
}

void Gamepad::step() {
  for (InputButton& input : inputs_) input.step();
}

// A button still physically held reads as released until its next down event.
void Gamepad::reset() {
  for (InputButton& input : inputs_) input.reset();
}

void Gamepad::disconnect() {
  connected_ = false;
  // Others may still hold this pad through a shared pointer; clearing the inputs keeps them from
  // seeing a button held forever.
  reset();
}

}  // namespace flx
