#pragma once
// The keyboard bind menu: the extra key of each of the four directions
// (the arrow keys always play them too) and the key of the reset action.
// ENTER starts a bind, the next key pressed is bound (ENTER itself stands
// for the row's default), ESCAPE while waiting keeps the old key. Saving
// rebinds player one's keyboard at once.
#include "config/BindMenu.h"

namespace config {

class KeyBindMenu : public BindMenu {
 public:
  /// Reads the five bound key names from the save slot.
  KeyBindMenu();

  std::string_view stateName() const override { return "config::KeyBindMenu"; }
  void update(double elapsed) override;

  /// Tries to bind the key named r to the selected row.
  void addKey(const std::string& r);
  /// Writes the five key names, flushes and rebinds the keyboard actions.
  void save() override;
};

}  // namespace config
