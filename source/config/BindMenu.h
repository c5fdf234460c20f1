#pragma once
// What the keyboard and the gamepad bind menus share: the list of the four
// directions (and the keyboard's RESET row) with the selected row in
// yellow, the warning shown when a bind is refused, and the rule that binds
// a name to the selected row, swaps it with the row that holds it, or
// refuses it. Leaving saves and returns to a new settings menu, whose music
// goes on.
//
// States: "select" moves the selection; "input" (one frame) shows "?" on
// the row; "waiting" waits for the name to bind; "exiting" ignores input.
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "MusicBeatState.h"
#include "flx/text/Text.h"
#include "flx/tween/VarTween.h"

namespace config {

class BindMenu : public MusicBeatState {
 public:
  std::shared_ptr<flx::Text> keyTextDisplay;
  std::shared_ptr<flx::Text> keyWarning;
  std::shared_ptr<flx::VarTween> warningTween;
  /// The directions; also the key names of the four arrow keys.
  const std::vector<std::string> keyText{"LEFT", "DOWN", "UP", "RIGHT"};
  const std::vector<std::string> defaultKeys;
  int curSelected = 0;
  /// The name bound to each row.
  std::vector<std::string> keys;
  /// The selected row's name before the bind that is waiting.
  std::string tempKey;
  /// Names that can never be bound.
  const std::vector<std::string> blacklist;
  std::string state = "select";

  void create() override;

  /// Moves the selection, wrapping over the rows.
  void changeItem(int amount);
  void textUpdate();
  /// Writes the rows to the save slot and flushes it.
  virtual void save() = 0;
  /// Saves and leaves to a new settings menu.
  void quit();
  /// Restores the default of every row, then quits.
  void reset();

 protected:
  /// `saveRows` name the rows in the save slot (config::KeyBinds' lists);
  /// their defaults and saved names fill the list.
  BindMenu(std::span<const std::string_view> saveRows, std::vector<std::string> blacklist);

  /// Writes the rows to the save slot and flushes it.
  void writeRows() const;

  /// How a bound name is shown in the list.
  virtual std::string displayName(const std::string& name) const { return name; }

  /// The "input" state: remember the row's name and show "?".
  void beginInput();
  /// Gives the selected row back the name it had before "input".
  void restoreTempKey();
  /// The names the selected row may not take: the other rows' (and the
  /// "?" it shows), the blacklist, and the arrow names of the other
  /// directions (all four on a row that is no direction).
  std::vector<std::string> refusedNames() const;
  /// Binds r to the selected row unless it is refused; a refused name that
  /// another row holds is swapped instead, unless that would move an arrow
  /// name away from its own direction. Otherwise shows the warning.
  void bindOrRefuse(const std::string& r, const std::vector<std::string>& refused);

 private:
  std::span<const std::string_view> saveRows_;

  bool swapKeepsArrowsInPlace(std::size_t holder, const std::string& r) const;
  bool isArrowName(const std::string& name) const;
  void showWarning();
};

/// The names as the trace shows them: ["A", "?", "ESCAPE"].
std::string listText(const std::vector<std::string>& names);

}  // namespace config
