#pragma once
// The keyboard as the game reads it: G::keys().justPressed(Key::ENTER).
// Key events arrive between steps and take effect at the next step's start
// (see InputButton); the operating system's key repeat is ignored. All keys
// are released at a state switch and when a sub-state opens over a parent
// that stops updating.
#include <SDL_keycode.h>

#include <array>
#include <initializer_list>
#include <span>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "flx/core/EngineService.h"
#include "flx/input/InputState.h"
#include "flx/input/KeyCode.h"

namespace flx {

class Keyboard : public EngineService {
 public:
  void onEvent(const SDL_Event& event) override;
  void beginStep() override;
  void onStateSwitch() override { reset(); }
  void onSubStateOpenedWithoutParentUpdate() override { reset(); }

  /// Key::ANY asks about every key; Key::NONE and unknown codes are never
  /// down.
  bool pressed(int key) const;
  bool justPressed(int key) const;
  bool justReleased(int key) const;
  InputState state(int key) const;
  /// By key name ("ENTER", any case), as Key::fromString reads it.
  bool pressed(std::string_view name) const { return pressed(Key::fromString(name)); }
  bool justPressed(std::string_view name) const { return justPressed(Key::fromString(name)); }
  bool justReleased(std::string_view name) const { return justReleased(Key::fromString(name)); }

  bool anyPressed(std::span<const int> keys) const;
  bool anyJustPressed(std::span<const int> keys) const;
  bool anyJustReleased(std::span<const int> keys) const;
  bool anyPressed(std::initializer_list<int> keys) const { return anyPressed(std::span(keys.begin(), keys.size())); }
  bool anyJustPressed(std::initializer_list<int> keys) const {
    return anyJustPressed(std::span(keys.begin(), keys.size()));
  }
  bool anyJustReleased(std::initializer_list<int> keys) const {
    return anyJustReleased(std::span(keys.begin(), keys.size()));
  }

  /// The codes of the keys held now (just pressed included), ascending.
  std::vector<int> getIsDown() const;
  /// The lowest code of a key in that state, or Key::NONE.
  int firstPressed() const;
  int firstJustPressed() const;
  int firstJustReleased() const;

  /// Everything released, nothing pending.
  void reset();

 private:
  static constexpr int kCodes = Key::PRINTSCREEN + 1;

  const InputButton* button(int key) const;
  bool any(std::span<const int> keys, bool (InputButton::*test)() const) const;
  int first(bool (InputButton::*test)() const) const;

  std::array<InputButton, kCodes> keys_{};
  // SDL keys held now; two of them (left and right shift) may hold one key.
  std::unordered_set<SDL_Keycode> held_;
};

namespace G {
Keyboard& keys();
}

}  // namespace flx
