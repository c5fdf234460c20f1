#pragma once
// The chart editor's autosave: while the editor runs, the engine's save
// object is bound to a slot of its own, named after the song the editor
// opened with, in the folder "Chart Editor Autosaves"; its key "autosave"
// holds the chart text of a full save. The play-test binds the game's slot
// "data" again.
#include <optional>
#include <string>
#include <string_view>

#include "rt/Value.h"
#include "save/SaveKeys.h"

class ChartAutosave {
 public:
  ChartAutosave() = delete;

  static constexpr std::string_view folder = "Chart Editor Autosaves";
  static constexpr std::string_view key = saveKey::kAutosave;

  /// The song name with every " " made "-". The save store keeps any name
  /// inside the folder.
  static std::string slotName(std::string_view song);
  /// Binds the save object to the song's autosave slot.
  static void bind(std::string_view song);
  /// Stores the chart text of {"song": song} and flushes at once.
  static void autosaveSong(const rt::Value& song);
  /// The chart of the bound slot's autosave, marked valid; none, with a
  /// trace naming the slot, when it holds no chart text.
  static std::optional<rt::Value> read();
  /// Binds the save object to the game's slot "data" again.
  static void bindGameSlot();
};
