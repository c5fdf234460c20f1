#pragma once
// What the chart editor writes: the chart text, compact JSON of the object
// {"song": record} (no indentation, whole numbers without a fraction, the
// record's members in the order it holds them, including any member a
// loaded chart carried), and the file name a save offers.
#include <string>
#include <string_view>

#include "rt/Value.h"

class ChartFile {
 public:
  ChartFile() = delete;

  /// The text of {"song": record}, surrounding white space trimmed.
  static std::string text(const rt::Value& record);
  /// The record of a generic save: exactly speed, player1, player2, notes,
  /// validScore, bpm, needsVoices and song of the chart (no gf, no stage).
  static rt::Value genericRecord(const rt::Value& song);
  /// The song name in lower case, the difficulty suffix and ".json", made a
  /// plain file name: "/", "\\", "%", control characters and NUL become
  /// "_", as do a leading dot and the second dot of "..", and a name past
  /// 150 bytes is cut short. An empty name offers "chart.json".
  static std::string defaultFileName(std::string_view song, std::string_view diffSuffix);
};
