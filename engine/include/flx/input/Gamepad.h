#pragma once
// One connected gamepad in a slot of the gamepad manager, read like the
// keyboard: pad->justPressed(GamepadInputID::A). The analog triggers and
// sticks also act as digital inputs (LEFT_TRIGGER, LEFT_STICK_DIGITAL_UP...)
// once they pass the dead zone.
#include <array>
#include <initializer_list>
#include <string>

#include "flx/input/GamepadInputID.h"
#include "flx/input/InputState.h"

namespace flx {

class Gamepad {
 public:
  static constexpr double DEFAULT_DEAD_ZONE = 0.15;

  Gamepad(int id, std::string name);

  /// The slot, from 0.
  int id() const { return id_; }
  const std::string& name() const { return name_; }
  /// False once unplugged; everything then reads released.
  bool connected() const { return connected_; }

  /// GamepadInputID::ANY asks about every input.
  bool pressed(int inputID) const;
  bool justPressed(int inputID) const;
  bool justReleased(int inputID) const;
  InputState state(int inputID) const;
  bool anyPressed(std::initializer_list<int> ids) const;
  bool anyJustPressed(std::initializer_list<int> ids) const;
  bool anyJustReleased(std::initializer_list<int> ids) const;
  /// Whether any input is in `state` (PRESSED includes JUST_PRESSED).
  bool anyButton(InputState state = InputState::PRESSED) const;
  /// The lowest id in that state, or GamepadInputID::NONE.
  int firstPressedID() const;
  int firstJustPressedID() const;
  int firstJustReleasedID() const;

  double deadZone = DEFAULT_DEAD_ZONE;

  // Fed by the gamepad manager from SDL events.
  void buttonEvent(int inputID, bool down);
  /// `value` in [−1, 1]; triggers rest at 0.
  void axisEvent(int sdlAxis, double value);
  void step();
  void reset();
  void disconnect();

 private:
  bool test(int inputID, bool (InputButton::*check)() const) const;
  bool any(std::initializer_list<int> ids, bool (InputButton::*check)() const) const;
  int first(bool (InputButton::*check)() const) const;

  int id_;
  std::string name_;
  bool connected_ = true;
  std::array<InputButton, GamepadInputID::COUNT> inputs_{};
};

}  // namespace flx
