#pragma once
// The state of one key or button.
namespace flx {

enum class InputState : int { JUST_RELEASED = -1, RELEASED = 0, PRESSED = 1, JUST_PRESSED = 2 };

/// Whether a key or button in `current` satisfies `trigger`: PRESSED means
/// held (its first step included), RELEASED means up (its first step too),
/// the JUST_ triggers only their own step.
bool matches(InputState current, InputState trigger);

/// One key or button. Events arrive between steps and are applied at the
/// start of the next step (step()), after the last step's JUST_ states were
/// demoted, so a JUST_ state lasts exactly one step. A press and a release
/// between the same two steps are both seen: JUST_PRESSED for one step,
/// then JUST_RELEASED. A press is never lost: a held key let go and pressed
/// again between two steps reads JUST_PRESSED; a release before a press in
/// the same gap is not shown on its own.
class InputButton {
 public:
  void press();
  void release();
  void step();
  /// Released at once, with nothing pending; a key held down meanwhile stays
  /// released until it is pressed again.
  void reset();

  InputState state() const { return state_; }
  bool pressed() const { return state_ == InputState::PRESSED || state_ == InputState::JUST_PRESSED; }
  bool justPressed() const { return state_ == InputState::JUST_PRESSED; }
  bool justReleased() const { return state_ == InputState::JUST_RELEASED; }

 private:
  InputState state_ = InputState::RELEASED;
  bool down_ = false;           // the device's latest word
  bool pressEvent_ = false;     // a press arrived since the last step
  bool releaseNext_ = false;    // a tap: its release shows at the next step
};

}  // namespace flx
