#pragma once
// What both story menus do with a chosen week: read the chart of its first
// song, and set up a run of the week in the play state's statics.
#include <optional>
#include <string>
#include <vector>

#include "rt/Value.h"

class StoryRun {
 public:
  StoryRun() = delete;

  /// The chart of the first of `songs` at `difficulty`; none, after a trace
  /// naming the file and the "cancelMenu" sound, when it cannot be read, so
  /// the menu can stay as it was.
  static std::optional<rt::Value> readFirstChart(const std::vector<std::string>& songs, int difficulty);
  /// The playlist (a copy of `songs`), story mode, the difficulty, the
  /// chart, the week, "main" as where leaving leads, and the week's campaign
  /// score and misses back at 0.
  static void begin(const std::vector<std::string>& songs, int difficulty, int week, const rt::Value& chart);
};
