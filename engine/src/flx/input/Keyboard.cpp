/*
 * Turns SDL key events into per-key button states and answers queries about them. onEvent records
 * presses and releases, and beginStep moves the states on, so a query sees an event after the next
 * step. Since several SDL keys can share one code, held_ remembers which of them are physically
 * down.
 */
#include "flx/input/Keyboard.h"

#include <SDL_events.h>

#include <algorithm>

#include "flx/core/Engine.h"
#include "flx/core/G.h"

namespace flx {

void Keyboard::onEvent(const SDL_Event& event) {
  if (event.type != SDL_KEYDOWN && event.type != SDL_KEYUP) return;
  // The system's auto-repeat is dropped; only the first key-down is a press.
  if (event.key.repeat != 0) return;
  const SDL_Keycode sdl = event.key.keysym.sym;
  const int code = Key::fromSdl(sdl);
  // Unmapped keys stop here, as the code is used as an index below.
  if (code < 0) return;
  auto holdsCode = [&](SDL_Keycode other) { return other != sdl && Key::fromSdl(other) == code; };
  // The code goes down with its first key and up with its last. Left shift then right shift gives
  // one press; letting go of left changes nothing, and letting go of right releases SHIFT.
  const bool otherHolds = std::any_of(held_.begin(), held_.end(), holdsCode);
  if (event.type == SDL_KEYDOWN) {
    held_.insert(sdl);
    if (!otherHolds) keys_[code].press();
  } else {
    held_.erase(sdl);
    if (!otherHolds) keys_[code].release();
  }
}

void Keyboard::beginStep() {
  for (int code : Key::all()) keys_[code].step();
}

void Keyboard::reset() {
  for (InputButton& key : keys_) key.reset();
  // A key left in here would count as still holding its code and block the next press of its twin.
  held_.clear();
}

const InputButton* Keyboard::button(int key) const {
  // Null for a code out of range, which queries treat as not pressed.
  return key >= 0 && key < kCodes ? &keys_[key] : nullptr;
}

bool Keyboard::any(std::span<const int> keys, bool (InputButton::*test)() const) const {
  for (int key : keys) {
    // ANY is not an index; it succeeds when at least one key passes the test.
    if (key == Key::ANY) {
      if (first(test) != Key::NONE) return true;
    } else if (const InputButton* b = button(key); b && (b->*test)()) {
      return true;
    }
  }
  return false;
}

int Keyboard::first(bool (InputButton::*test)() const) const {
  for (int code : Key::all()) {
    if ((keys_[code].*test)()) return code;
  }
  return Key::NONE;
}

// Views the single parameter as a list of one, so ANY and range checks work as in the list
// queries.
bool Keyboard::pressed(int key) const { return any(std::span(&key, 1), &InputButton::pressed); }
bool Keyboard::justPressed(int key) const { return any(std::span(&key, 1), &InputButton::justPressed); }
bool Keyboard::justReleased(int key) const { return any(std::span(&key, 1), &InputButton::justReleased); }

InputState Keyboard::state(int key) const {
  const InputButton* b = button(key);
  return b ? b->state() : InputState::RELEASED;
}

bool Keyboard::anyPressed(std::span<const int> keys) const { return any(keys, &InputButton::pressed); }
bool Keyboard::anyJustPressed(std::span<const int> keys) const { return any(keys, &InputButton::justPressed); }
bool Keyboard::anyJustReleased(std::span<const int> keys) const {
  return any(keys, &InputButton::justReleased);
}

std::vector<int> Keyboard::getIsDown() const {
  std::vector<int> down;
  for (int code : Key::all()) {
    if (keys_[code].pressed()) down.push_back(code);
  }
  return down;
}

int Keyboard::firstPressed() const { return first(&InputButton::pressed); }
int Keyboard::firstJustPressed() const { return first(&InputButton::justPressed); }
int Keyboard::firstJustReleased() const { return first(&InputButton::justReleased); }

Keyboard& G::keys() { return engine().service<Keyboard>(); }

}  // namespace flx
