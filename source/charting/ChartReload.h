#pragma once
// The chart editor's two reloads: the song's chart file at the chosen
// difficulty, or the autosave. Either becomes PlayState.SONG and the editor
// starts afresh on it through the engine's own state reset. A chart that
// cannot be read is traced with where it came from, "cancelMenu" plays, and
// the editor stays with its chart.
#include <string_view>

class ChartReload {
 public:
  ChartReload() = delete;

  /// "assets/data/<song>/<song><diffSuffix>.json", the song lower-cased.
  /// False when it could not be read.
  static bool loadJson(std::string_view song, std::string_view diffSuffix);
  /// The bound autosave slot's chart. False when it holds none.
  static bool loadAutosave();
};
