/*
 * Runs the same "select", "input", "waiting" cycle as the keyboard menu, but on the controller
 * actions and a list of permitted button ids. While waiting, a permitted press is turned into a
 * name and passed to addKey, which finds a substitute when there is none, and the rows are then
 * saved.
 */
#include "config/KeyBindMenuController.h"

#include <algorithm>

#include "config/KeyBinds.h"
#include "config/MenuSelection.h"
#include "flx/core/G.h"
#include "flx/input/GamepadInputID.h"
#include "flx/input/GamepadManager.h"
#include "rt/Str.h"
#include "rt/Trace.h"
#include "sound/SoundEffects.h"

namespace config {

using Pad = flx::GamepadInputID;

KeyBindMenuController::KeyBindMenuController()
    : BindMenu(KeyBinds::kGamepadRows, {"START", "BACK"}) {}

void KeyBindMenuController::create() {
  for (int id = 0; id <= 41; ++id) allowedKeys.push_back(id);
  // Ids 0 to 41 less 19 to 29 leave 31 entries. Each find succeeds because the loop above has just
  // added every one of these ids.
  for (int id = 19; id <= 29; ++id) allowedKeys.erase(std::find(allowedKeys.begin(), allowedKeys.end(), id));
  BindMenu::create();
}

bool KeyBindMenuController::allowedJustPressed() const {
  const flx::GamepadManager& pads = flx::G::gamepads();
  return std::any_of(allowedKeys.begin(), allowedKeys.end(), [&](int id) { return pads.anyJustPressed(id); });
}

// Gives no name in two cases: no gamepad has a button just pressed, or the id found has no name of
// its own, which toString reports as "null".
std::optional<std::string> KeyBindMenuController::pressedButtonName() {
  const auto pad = flx::G::gamepads().lastActive();
  const int id = pad ? pad->firstJustPressedID() : Pad::NONE;
  const std::string name = Pad::toString(id);
  if (id == Pad::NONE || name == "null") return std::nullopt;
  return name;
}

void KeyBindMenuController::update(double elapsed) {
  const bool allowedPress = allowedJustPressed();
  if (state == "select") {
    moveSelection(controls(), [this](int amount) { changeItem(amount); });
    if (controls().ACCEPT()) {
      playSound("scrollMenu");
      state = "input";
    } else if (controls().PAUSE()) {
      playSound("cancelMenu");
      quit();
    } else if (controls().RESET()) {
      playSound("cancelMenu");
      reset();
    }
  } else if (state == "input") {
    beginInput();
  } else if (state == "waiting") {
    // Pause and reset are tested before the permitted buttons, so a button bound to one of them
    // cancels or restores the default instead of being bound.
    if (controls().PAUSE()) {
      restoreTempKey();
      state = "select";
      playSound("cancelMenu");
    } else if (controls().RESET()) {
      addKey(defaultKeys[static_cast<std::size_t>(curSelected)]);
      save();
      state = "select";
    } else if (allowedPress) {
      addKey(pressedButtonName());
      save();
      state = "select";
    }
  } else if (state != "exiting") {
    state = "select";
  }

  // Keyboard presses do not refresh the list here.
  if (flx::G::gamepads().anyJustPressed(Pad::ANY)) textUpdate();

  MusicBeatState::update(elapsed);
}

void KeyBindMenuController::addKey(std::optional<std::string> r) {
  TRACE("pressed: ", r.value_or("null"));
  // Without a name the triggers are checked as held, the left one first. If neither is held,
  // "START" is used, one of the two names the constructor hands to BindMenu.
  if (!r) {
    const flx::GamepadManager& pads = flx::G::gamepads();
    if (pads.anyPressed(Pad::LEFT_TRIGGER)) {
      r = "LEFT_TRIGGER";
    } else if (pads.anyPressed(Pad::RIGHT_TRIGGER)) {
      r = "RIGHT_TRIGGER";
    } else {
      r = "START";
    }
  }
  const std::vector<std::string> refused = refusedNames();
  TRACE("refused: ", listText(refused));
  bindOrRefuse(*r, refused);
}

void KeyBindMenuController::save() { writeRows(); }

std::string KeyBindMenuController::buttonDisplayName(const std::string& name) {
  if (name == "A" || name == "B" || name == "X" || name == "Y") return name;
  // The longer replacement must run first: "LEFT_STICK_DIGITAL_UP" becomes "LEFT_STICK_UP" and
  // then "LEFT STICK UP". With the underscores gone first, "STICK_DIGITAL" would no longer match.
  return rt::replace(rt::replace(name, "STICK_DIGITAL", "STICK"), "_", " ");
}

}  // namespace config
