#pragma once
// A player's named input actions. States ask whether a logical control is
// held, was just pressed or just released this frame (UP(), UP_P(), UP_R(),
// ACCEPT()...) instead of reading keys or buttons themselves.
//
// Each direction drives three actions (held, just pressed, just released);
// the other controls one just-pressed action each. The keyboard is bound
// from the key names saved in the slot "data", plus fixed keys (arrows,
// SPACE, ENTER, BACKSPACE, ESCAPE); gamepad layouts come and go with
// setGameControls / setMenuControls.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Control.h"
#include "Device.h"
#include "KeyboardScheme.h"
#include "flx/input/ActionDigital.h"
#include "flx/input/ActionSet.h"
#include "flx/input/InputState.h"

class Controls : public flx::ActionSet {
 public:
  using Action = std::shared_ptr<flx::ActionDigital>;
  using Input = std::shared_ptr<flx::ActionInput>;
  /// Buttons per control, bound in this order.
  using GamepadLayout = std::vector<std::pair<Control, std::vector<int>>>;

  /// The scheme is not used: every scheme binds the same keys.
  explicit Controls(std::string name, std::optional<KeyboardScheme> scheme = std::nullopt);

  const Action _up{std::make_shared<flx::ActionDigital>("up")};
  const Action _left{std::make_shared<flx::ActionDigital>("left")};
  const Action _right{std::make_shared<flx::ActionDigital>("right")};
  const Action _down{std::make_shared<flx::ActionDigital>("down")};
  const Action _upP{std::make_shared<flx::ActionDigital>("up-press")};
  const Action _leftP{std::make_shared<flx::ActionDigital>("left-press")};
  const Action _rightP{std::make_shared<flx::ActionDigital>("right-press")};
  const Action _downP{std::make_shared<flx::ActionDigital>("down-press")};
  const Action _upR{std::make_shared<flx::ActionDigital>("up-release")};
  const Action _leftR{std::make_shared<flx::ActionDigital>("left-release")};
  const Action _rightR{std::make_shared<flx::ActionDigital>("right-release")};
  const Action _downR{std::make_shared<flx::ActionDigital>("down-release")};
  const Action _accept{std::make_shared<flx::ActionDigital>("accept")};
  const Action _back{std::make_shared<flx::ActionDigital>("back")};
  const Action _pause{std::make_shared<flx::ActionDigital>("pause")};
  const Action _reset{std::make_shared<flx::ActionDigital>("reset")};
  const Action _cheat{std::make_shared<flx::ActionDigital>("cheat")};

  std::map<std::string, Action, std::less<>> byName;
  /// One entry per layout added, so an id can appear more than once.
  std::vector<int> gamepadsAdded;
  KeyboardScheme keyboardScheme = KeyboardScheme::None;

  bool UP() const { return _up->check(); }
  bool LEFT() const { return _left->check(); }
  bool RIGHT() const { return _right->check(); }
  bool DOWN() const { return _down->check(); }
  bool UP_P() const { return _upP->check(); }
  bool LEFT_P() const { return _leftP->check(); }
  bool RIGHT_P() const { return _rightP->check(); }
  bool DOWN_P() const { return _downP->check(); }
  bool UP_R() const { return _upR->check(); }
  bool LEFT_R() const { return _leftR->check(); }
  bool RIGHT_R() const { return _rightR->check(); }
  bool DOWN_R() const { return _downR->check(); }
  bool ACCEPT() const { return _accept->check(); }
  bool BACK() const { return _back->check(); }
  bool PAUSE() const { return _pause->check(); }
  bool RESET() const { return _reset->check(); }
  bool CHEAT() const { return _cheat->check(); }

  /// The action of that name; false for a name that is none of the 17.
  bool checkByName(std::string_view name) const;
  /// The held action of a direction, the one action of another control.
  const Action& getActionFromControl(Control control) const;
  /// Each action the control drives, with its trigger state.
  void forEachBound(Control control, const std::function<void(const Action&, flx::InputState)>& fn) const;

  void bindKeys(Control control, const std::vector<int>& keys);
  void unbindKeys(Control control, const std::vector<int>& keys);
  void bindButtons(Control control, int gamepadID, const std::vector<int>& buttons);
  void unbindButtons(Control control, int gamepadID, const std::vector<int>& buttons);
  /// Unbinds `toRemove`, then binds `toAdd`, on the device; nothing when
  /// the two are equal.
  void replaceBinding(Control control, Device device, std::optional<int> toAdd, std::optional<int> toRemove);

  /// Drops every keyboard input, then binds the saved and the fixed keys.
  void loadKeyBinds();
  /// A rebuild of the keyboard bindings; both arguments are ignored.
  void setKeyboardScheme(KeyboardScheme scheme, bool reset = true);
  void mergeKeyboardScheme(KeyboardScheme scheme);
  void removeKeyboard();

  /// Records the gamepad; binds nothing.
  void addDefaultGamepad(int id);
  /// Records the gamepad and binds the layout on it.
  void addGamepad(int id, const GamepadLayout& buttonMap);
  void addGamepadLiteral(int id, const GamepadLayout& buttonMap) { addGamepad(id, buttonMap); }
  /// Drops every input of that gamepad (of every gamepad for −1) and one
  /// record of the id.
  void removeGamepad(int id = -1);
  /// The keyboard is rebuilt from the saved names rather than dropped.
  void removeDevice(Device device);

  /// Shares the other set's inputs (of one device, or all) with this set.
  void copyFrom(const Controls& other, std::optional<Device> device = std::nullopt);
  void copyTo(Controls& other, std::optional<Device> device = std::nullopt) const;
  /// The key codes (Keys) or button ids of that gamepad bound to the
  /// control's action, appended to `list`.
  std::vector<int> getInputsFor(Control control, Device device, std::vector<int> list = {}) const;

  /// "[SPACE]" for a key, "(A)" for a button: the action's first input.
  /// "" for an action without inputs.
  static std::string getDialogueName(const Action& action);
  std::string getDialogueNameFromToken(std::string_view token) const;

  /// Gamepad `id` to the game layout of Config::controllerScheme.
  void setGameControls(int id);
  /// Gamepad `id` to the menu layout.
  void setMenuControls(int id);

  static void addKeys(const Action& action, const std::vector<int>& keys, flx::InputState state);
  static void addButtons(const Action& action, const std::vector<int>& buttons, flx::InputState state, int id);
  static void removeKeys(const Action& action, const std::vector<int>& keys);
  static void removeButtons(const Action& action, int gamepadID, const std::vector<int>& buttons);
  static bool isDevice(const flx::ActionInput& input, Device device);
  static bool isGamepad(const flx::ActionInput& input, int deviceID);
  /// Gives the running engine its action manager (one per engine: a second
  /// call keeps the first). The game never calls it: a set's actions are
  /// checked when read, with or without a manager.
  static void init();
};
