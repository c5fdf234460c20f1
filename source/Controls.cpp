/*
 * Ties keyboard keys and gamepad buttons to the set's digital actions and lets those ties change
 * at run time. Binding and unbinding go through forEachBound, which turns one control into its
 * actions and their trigger states, and end in the static add and remove helpers. loadKeyBinds
 * rebuilds the keyboard from the saved names, while a gamepad changes layout by losing its inputs
 * and then getting a new table. The constructor already reads the save slot, so the saved names
 * must be in place before a set is made.
 */
#include "Controls.h"

#include <algorithm>

#include "config/Config.h"
#include "flx/core/Engine.h"
#include "flx/core/G.h"
#include "flx/core/Save.h"
#include "flx/input/ActionInputDigitalGamepad.h"
#include "flx/input/ActionInputDigitalKeyboard.h"
#include "flx/input/ActionManager.h"
#include "flx/input/GamepadInputID.h"
#include "flx/input/KeyCode.h"
#include "rt/Error.h"
#include "rt/Str.h"
#include "save/SaveKeys.h"

using flx::GamepadInputID;
using flx::InputState;
using flx::Key;

namespace {

constexpr InputState kHeld = InputState::PRESSED;
constexpr InputState kPressed = InputState::JUST_PRESSED;
constexpr InputState kReleased = InputState::JUST_RELEASED;

// A name saved in the slot as the code its table gives it (−1 when the
// table has no such name, which still binds).
std::string savedName(std::string_view key) { return rt::orNull(flx::G::save().data[key].asString()); }
// The name is upper-cased before the lookup, so the case it was saved in does not matter.
int savedKey(std::string_view key) { return Key::fromString(rt::toUpperCase(savedName(key))); }
int savedButton(std::string_view key) { return GamepadInputID::fromString(rt::toUpperCase(savedName(key))); }

// Built anew on each call because scheme 3 reads the save slot: a changed button takes effect the
// next time the layout is applied. None of these layouts binds ACCEPT, BACK or CHEAT; the pad's
// BACK button drives RESET.
Controls::GamepadLayout gameLayout(int scheme) {
  using G = GamepadInputID;
  switch (scheme) {
    // The D-pad names do not match the controls here: DPAD_UP and DPAD_RIGHT drive DOWN, and
    // DPAD_DOWN drives LEFT.
    case 1:
      return {{Control::UP, {G::X, G::Y, G::RIGHT_SHOULDER}},
              {Control::DOWN, {G::DPAD_UP, G::DPAD_RIGHT, G::LEFT_SHOULDER}},
              {Control::LEFT, {G::DPAD_LEFT, G::DPAD_DOWN, G::LEFT_TRIGGER}},
              {Control::RIGHT, {G::A, G::B, G::RIGHT_TRIGGER}},
              {Control::PAUSE, {G::START}},
              {Control::RESET, {G::BACK}}};
    // The whole D-pad is LEFT and the four face buttons are RIGHT, which leaves UP and DOWN to the
    // shoulders and triggers.
    case 2:
      return {{Control::UP, {G::RIGHT_SHOULDER, G::RIGHT_TRIGGER}},
              {Control::DOWN, {G::LEFT_SHOULDER, G::LEFT_TRIGGER}},
              {Control::LEFT, {G::DPAD_LEFT, G::DPAD_UP, G::DPAD_RIGHT, G::DPAD_DOWN}},
              {Control::RIGHT, {G::A, G::B, G::X, G::Y}},
              {Control::PAUSE, {G::START}},
              {Control::RESET, {G::BACK}}};
    case 3:
      return {{Control::UP, {savedButton(saveKey::kUpBindController)}},
              {Control::DOWN, {savedButton(saveKey::kDownBindController)}},
              {Control::LEFT, {savedButton(saveKey::kLeftBindController)}},
              {Control::RIGHT, {savedButton(saveKey::kRightBindController)}},
              {Control::PAUSE, {G::START}},
              {Control::RESET, {G::BACK}}};
    // Any other number lands here, so an unknown scheme still gives a playable layout.
    default:
      return {{Control::UP, {G::DPAD_UP, G::Y, G::RIGHT_SHOULDER}},
              {Control::DOWN, {G::DPAD_DOWN, G::A, G::LEFT_SHOULDER}},
              {Control::LEFT, {G::DPAD_LEFT, G::X, G::LEFT_TRIGGER}},
              {Control::RIGHT, {G::DPAD_RIGHT, G::B, G::RIGHT_TRIGGER}},
              {Control::PAUSE, {G::START}},
              {Control::RESET, {G::BACK}}};
  }
}

// Depends on no setting, so it is built once and handed out by reference. Unlike the game layouts
// it binds ACCEPT and BACK, and it adds the left stick to the directions.
const Controls::GamepadLayout& menuLayout() {
  using G = GamepadInputID;
  static const Controls::GamepadLayout layout = {
      {Control::ACCEPT, {G::A}},
      {Control::BACK, {G::B}},
      {Control::UP, {G::DPAD_UP, G::LEFT_STICK_DIGITAL_UP}},
      {Control::DOWN, {G::DPAD_DOWN, G::LEFT_STICK_DIGITAL_DOWN}},
      {Control::LEFT, {G::DPAD_LEFT, G::LEFT_STICK_DIGITAL_LEFT}},
      {Control::RIGHT, {G::DPAD_RIGHT, G::LEFT_STICK_DIGITAL_RIGHT}},
      {Control::PAUSE, {G::START}},
      {Control::RESET, {G::BACK}},
  };
  return layout;
}

bool contains(const std::vector<int>& codes, int code) {
  return std::find(codes.begin(), codes.end(), code) != codes.end();
}

// Visits from the last input to the first, removing (and destroying) the
// ones `match` picks.
template <typename Match>
void removeInputs(const Controls::Action& action, Match match) {
  // A copy of the list, so removing from the action cannot disturb the loop, and each input stays
  // alive until the loop is done.
  const std::vector<Controls::Input> inputs = action->inputs();
  for (auto input = inputs.rbegin(); input != inputs.rend(); ++input) {
    if (match(**input)) action->remove(*input, true);
  }
}

}  // namespace

Controls::Controls(std::string name, std::optional<KeyboardScheme>) : flx::ActionSet(std::move(name)) {
  for (const Action& action : {_up, _left, _right, _down, _upP, _leftP, _rightP, _downP, _upR, _leftR, _rightR,
                               _downR, _accept, _back, _pause, _reset, _cheat}) {
    add(action);
  }
  // digitalActions() reads back what was added above, so the adds come first. loadKeyBinds comes
  // last, as it walks the same list to clear old keys.
  for (const Action& action : digitalActions()) byName[action->name] = action;
  loadKeyBinds();
}

bool Controls::checkByName(std::string_view name) const {
  auto found = byName.find(name);
  return found != byName.end() && found->second->check();
}

const Controls::Action& Controls::getActionFromControl(Control control) const {
  switch (control) {
    case Control::UP:
      return _up;
    case Control::LEFT:
      return _left;
    case Control::RIGHT:
      return _right;
    case Control::DOWN:
      return _down;
    case Control::RESET:
      return _reset;
    case Control::ACCEPT:
      return _accept;
    case Control::BACK:
      return _back;
    case Control::PAUSE:
      return _pause;
    // Shares the return after the switch, so the function ends with an action on every path.
    case Control::CHEAT:
      break;
  }
  return _cheat;
}

// The one place that knows which actions a control drives. Binding and unbinding both use it, so a
// key bound to a direction is also taken off all three of its actions.
void Controls::forEachBound(Control control, const std::function<void(const Action&, InputState)>& fn) const {
  switch (control) {
    case Control::UP:
      fn(_up, kHeld), fn(_upP, kPressed), fn(_upR, kReleased);
      break;
    case Control::LEFT:
      fn(_left, kHeld), fn(_leftP, kPressed), fn(_leftR, kReleased);
      break;
    case Control::RIGHT:
      fn(_right, kHeld), fn(_rightP, kPressed), fn(_rightR, kReleased);
      break;
    case Control::DOWN:
      fn(_down, kHeld), fn(_downP, kPressed), fn(_downR, kReleased);
      break;
    // These controls have no held or released action: they fire on the frame of the press and do
    // not repeat while the key stays down.
    default:
      fn(getActionFromControl(control), kPressed);
      break;
  }
}

// One key on a direction becomes three input objects, one for each action with its own trigger
// state; on ACCEPT it becomes one.
void Controls::bindKeys(Control control, const std::vector<int>& keys) {
  forEachBound(control, [&](const Action& action, InputState state) { addKeys(action, keys, state); });
}

// The trigger state is ignored because the key code alone picks what goes.
void Controls::unbindKeys(Control control, const std::vector<int>& keys) {
  forEachBound(control, [&](const Action& action, InputState) { removeKeys(action, keys); });
}

void Controls::bindButtons(Control control, int gamepadID, const std::vector<int>& buttons) {
  forEachBound(control, [&](const Action& action, InputState state) { addButtons(action, buttons, state, gamepadID); });
}

// A gamepadID of -1 takes the buttons off every gamepad, since isGamepad treats it as a wildcard.
void Controls::unbindButtons(Control control, int gamepadID, const std::vector<int>& buttons) {
  forEachBound(control, [&](const Action& action, InputState) { removeButtons(action, gamepadID, buttons); });
}

void Controls::replaceBinding(Control control, Device device, std::optional<int> toAdd, std::optional<int> toRemove) {
  // Also covers both being empty. With just one of them given, the call is a plain bind or a plain
  // unbind.
  if (toAdd == toRemove) return;
  if (device.kind == Device::Keys) {
    if (toRemove) unbindKeys(control, {*toRemove});
    if (toAdd) bindKeys(control, {*toAdd});
  } else {
    if (toRemove) unbindButtons(control, device.id, {*toRemove});
    if (toAdd) bindButtons(control, device.id, {*toAdd});
  }
}

void Controls::loadKeyBinds() {
  // Without this each reload would pile a second set of inputs on the first. It also drops keys
  // that were bound by hand through bindKeys or replaceBinding.
  removeKeyboard();
  // The arrow key is bound next to the saved one, so the directions still work when the saved name
  // is not a known key.
  bindKeys(Control::UP, {savedKey(saveKey::kUpBind), Key::UP});
  bindKeys(Control::DOWN, {savedKey(saveKey::kDownBind), Key::DOWN});
  bindKeys(Control::LEFT, {savedKey(saveKey::kLeftBind), Key::LEFT});
  bindKeys(Control::RIGHT, {savedKey(saveKey::kRightBind), Key::RIGHT});
  bindKeys(Control::ACCEPT, {Key::SPACE, Key::ENTER});
  bindKeys(Control::BACK, {Key::BACKSPACE, Key::ESCAPE});
  // ENTER also drives ACCEPT and ESCAPE also drives BACK, so one press sets off two actions, and
  // it matters which of them a state asks for.
  bindKeys(Control::PAUSE, {Key::ENTER, Key::ESCAPE});
  bindKeys(Control::RESET, {savedKey(saveKey::kKillBind)});
}

void Controls::setKeyboardScheme(KeyboardScheme, bool) { loadKeyBinds(); }

// Only the record changes, no binding does. The first scheme merged into None is taken as it is;
// any further one makes it Custom, even when it equals the one already held.
void Controls::mergeKeyboardScheme(KeyboardScheme scheme) {
  if (scheme.kind == KeyboardScheme::None) return;
  keyboardScheme = keyboardScheme.kind == KeyboardScheme::None ? scheme : KeyboardScheme::Custom;
}

// Walks every action of the set but picks by device, so gamepad inputs stay bound.
void Controls::removeKeyboard() {
  for (const Action& action : digitalActions()) {
    removeInputs(action, [](const flx::ActionInput& input) { return input.device() == flx::InputDevice::KEYBOARD; });
  }
}

void Controls::addDefaultGamepad(int id) { addGamepad(id, {}); }

void Controls::addGamepad(int id, const GamepadLayout& buttonMap) {
  gamepadsAdded.push_back(id);
  for (const auto& [control, buttons] : buttonMap) bindButtons(control, id, buttons);
}

void Controls::removeGamepad(int id) {
  for (const Action& action : digitalActions()) {
    removeInputs(action, [id](const flx::ActionInput& input) { return isGamepad(input, id); });
  }
  // find stops at the first match, so an id recorded twice keeps one record.
  if (auto found = std::find(gamepadsAdded.begin(), gamepadsAdded.end(), id); found != gamepadsAdded.end()) {
    gamepadsAdded.erase(found);
  }
}

void Controls::removeDevice(Device device) {
  if (device.kind == Device::Keys) {
    loadKeyBinds();
  } else {
    removeGamepad(device.id);
  }
}

void Controls::copyFrom(const Controls& other, std::optional<Device> device) {
  for (const Action& theirs : other.digitalActions()) {
    // Actions are paired by name. Each set registers the same names in its constructor; at() would
    // throw for a name this set lacks.
    const Action& mine = byName.at(theirs->name);
    for (const Input& input : theirs->inputs()) {
      // The pointer is added, not a clone, so both sets hold the same input object afterwards.
      if (!device || isDevice(*input, *device)) mine->add(input);
    }
  }
  // The records follow what was copied: a full copy brings the ids not yet listed and the scheme,
  // a gamepad copy only its id, a keyboard copy only the scheme.
  if (!device) {
    for (int id : other.gamepadsAdded) {
      if (!contains(gamepadsAdded, id)) gamepadsAdded.push_back(id);
    }
    mergeKeyboardScheme(other.keyboardScheme);
  } else if (device->kind == Device::Gamepad) {
    gamepadsAdded.push_back(device->id);
  } else {
    mergeKeyboardScheme(other.keyboardScheme);
  }
}

void Controls::copyTo(Controls& other, std::optional<Device> device) const { other.copyFrom(*this, device); }

// A direction is read from its held action alone, so a key bound to all three actions is listed
// once. The list is taken by value: a caller's own vector stays unchanged and the result is the
// return value.
std::vector<int> Controls::getInputsFor(Control control, Device device, std::vector<int> list) const {
  for (const Input& input : getActionFromControl(control)->inputs()) {
    if (device.kind == Device::Keys) {
      if (input->device() == flx::InputDevice::KEYBOARD) list.push_back(input->inputID());
    } else if (input->deviceID() == device.id) {
      list.push_back(input->inputID());
    }
  }
  return list;
}

std::string Controls::getDialogueName(const Action& action) {
  // Must come before front(), which is undefined on an empty list.
  if (action->inputs().empty()) return "";
  const flx::ActionInput& input = *action->inputs().front();
  switch (input.device()) {
    case flx::InputDevice::KEYBOARD:
      return std::string("[").append(Key::toString(input.inputID())).append("]");
    case flx::InputDevice::GAMEPAD:
      return std::string("(").append(GamepadInputID::toString(input.inputID())).append(")");
    default:
      throw rt::Error("unhandled device: " + flx::toString(input.device()));
  }
}

// The token may be in any case: "accept" becomes ACCEPT and gives the name of that action's first
// input. An unknown token throws from controlFromName.
std::string Controls::getDialogueNameFromToken(std::string_view token) const {
  return getDialogueName(getActionFromControl(controlFromName(rt::toUpperCase(token))));
}

void Controls::setGameControls(int id) {
  // Clears the menu layout's buttons, which would otherwise stay active next to the new ones, and
  // takes out one record of the id before addGamepad puts one back, so repeated switching does not
  // lengthen gamepadsAdded.
  removeGamepad(id);
  addGamepad(id, gameLayout(config::Config::controllerScheme));
}

void Controls::setMenuControls(int id) {
  removeGamepad(id);
  addGamepad(id, menuLayout());
}

// Makes a new input object per key and call, because the trigger state belongs to the input and
// differs between a direction's three actions.
void Controls::addKeys(const Action& action, const std::vector<int>& keys, InputState state) {
  for (int key : keys) action->add(std::make_shared<flx::ActionInputDigitalKeyboard>(key, state));
}

void Controls::addButtons(const Action& action, const std::vector<int>& buttons, InputState state, int id) {
  for (int button : buttons) action->add(std::make_shared<flx::ActionInputDigitalGamepad>(button, state, id));
}

void Controls::removeKeys(const Action& action, const std::vector<int>& keys) {
  removeInputs(action, [&](const flx::ActionInput& input) {
    // The device is checked as well as the code, since a key code and a button id are both plain
    // ints and may be equal.
    return input.device() == flx::InputDevice::KEYBOARD && contains(keys, input.inputID());
  });
}

void Controls::removeButtons(const Action& action, int gamepadID, const std::vector<int>& buttons) {
  removeInputs(action, [&](const flx::ActionInput& input) {
    return isGamepad(input, gamepadID) && contains(buttons, input.inputID());
  });
}

bool Controls::isDevice(const flx::ActionInput& input, Device device) {
  if (device.kind == Device::Keys) return input.device() == flx::InputDevice::KEYBOARD;
  return isGamepad(input, device.id);
}

bool Controls::isGamepad(const flx::ActionInput& input, int deviceID) {
  // With -1 any gamepad's input matches; with 0 only those bound to gamepad 0 do. Keyboard inputs
  // fail the first test whatever their id.
  return input.device() == flx::InputDevice::GAMEPAD && (deviceID == -1 || deviceID == input.deviceID());
}

void Controls::init() { flx::G::engine().service<flx::ActionManager>(); }
