#pragma once
// The keyboard and gamepad bindings. They live only in the save slot, as
// key and button names; the input actions read them from there.
namespace config {

class KeyBinds {
 public:
  KeyBinds() = delete;

  /// Stores the default of every binding the slot lacks, tracing each one
  /// filled in (no flush).
  static void keyCheck();
  /// Stores every default binding and rebuilds player 1's keyboard
  /// bindings from them (no flush).
  static void resetBinds();
};

}  // namespace config
