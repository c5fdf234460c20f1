#pragma once
// The best scores per song (and per story week) at each difficulty, kept in
// the save slot under "songScores" and flushed as soon as one changes.
#include <string>
#include <string_view>

#include "rt/Value.h"

class Highscore {
 public:
  Highscore() = delete;

  /// Score key -> score. After load it is the slot's own map, so a change
  /// here is a change there.
  static inline rt::Value songScores = rt::Value::object();

  /// Takes the slot's saved scores, when it has any.
  static void load();
  /// The song followed by the difficulty's suffix: "-easy" (0), "" (1),
  /// "-hard" (2), "-data" (3), "" for any other.
  static std::string formatSong(std::string_view song, int diff);
  /// The stored score; a song never scored is stored (and flushed) as 0.
  static int getScore(std::string_view song, int diff);
  static int getWeekScore(int week, int diff);
  /// Stores the score when it beats the stored one (or none is stored).
  static void saveScore(std::string_view song, int score = 0, int diff = 0);
  static void saveWeekScore(int week = 1, int score = 0, int diff = 0);
  /// Stores and flushes.
  static void setScore(const std::string& key, int score);
};
