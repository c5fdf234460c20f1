#pragma once
// The keyboard and gamepad bindings. They live only in the save slot, as
// key and button names; the input actions read them from there.
#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "save/SaveKeys.h"

namespace config {

class KeyBinds {
 public:
  KeyBinds() = delete;

  /// The keyboard bind menu's rows: left, down, up, right, reset.
  static constexpr std::array<std::string_view, 5> kKeyboardRows{saveKey::kLeftBind, saveKey::kDownBind,
                                                                 saveKey::kUpBind, saveKey::kRightBind,
                                                                 saveKey::kKillBind};
  /// The gamepad bind menu's rows: left, down, up, right.
  static constexpr std::array<std::string_view, 4> kGamepadRows{
      saveKey::kLeftBindController, saveKey::kDownBindController, saveKey::kUpBindController,
      saveKey::kRightBindController};

  /// Stores the default of every binding the slot lacks, tracing each one
  /// filled in (no flush).
  static void keyCheck();
  /// Stores every default binding and rebuilds player 1's keyboard
  /// bindings from them (no flush).
  static void resetBinds();

  /// The default name of each of `rows`.
  static std::vector<std::string> defaultNames(std::span<const std::string_view> rows);
  /// The name saved under each of `rows`; one that is not text reads as its
  /// entry of `fallbacks`.
  static std::vector<std::string> savedNames(std::span<const std::string_view> rows,
                                             const std::vector<std::string>& fallbacks);
  /// Stores `names` under `rows` (up, down, left, right, then reset, whatever
  /// the rows' order) and flushes.
  static void write(std::span<const std::string_view> rows, const std::vector<std::string>& names);
};

}  // namespace config
