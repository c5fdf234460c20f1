#pragma once
// The gamepad bind menu: the button of each direction in the custom
// gamepad layout. Driven through player one's actions: accept starts a
// bind, the next allowed button pressed is bound, pause leaves (or, while
// waiting, keeps the old button) and reset restores the defaults (or,
// while waiting, the row's default). The buttons take effect the next time
// the play layout is applied.
#include <optional>
#include <string>
#include <vector>

#include "config/BindMenu.h"

namespace config {

class KeyBindMenuController : public BindMenu {
 public:
  /// Reads the four bound button names from the save slot.
  KeyBindMenuController();

  /// The gamepad inputs whose press can start a bind: every id but the
  /// sticks and the d-pad as wholes, tilt and pointer (19 to 29).
  std::vector<int> allowedKeys;

  std::string_view stateName() const override { return "config::KeyBindMenuController"; }
  void create() override;
  void update(double elapsed) override;

  /// Tries to bind the button named r (none: no name was found).
  void addKey(std::optional<std::string> r);
  /// Writes the four button names and flushes.
  void save() override;

  /// "A", "B", "X", "Y" as they are; other names with "STICK_DIGITAL"
  /// shortened to "STICK" and blanks for "_".
  static std::string buttonDisplayName(const std::string& name);

 protected:
  std::string displayName(const std::string& name) const override { return buttonDisplayName(name); }

 private:
  bool allowedJustPressed() const;
  /// The name of the last active gamepad's first button just pressed.
  static std::optional<std::string> pressedButtonName();
};

}  // namespace config
