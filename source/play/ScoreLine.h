#pragma once
// The score line under the health bar: "Score: " and the score, " [xM
// Combo]" from a multiplier of 2 on, then " | Misses: " and the misses and
// " | Accuracy: " and the accuracy with "%", unless the accuracy setting is
// "none". The accuracy shows two decimals, or none while the short form is
// asked for, rounded half up. The line is rebuilt in place, so a line that
// fits its storage allocates nothing.
#include <cstddef>
#include <optional>
#include <string>

#include "play/ScoreRecord.h"

namespace play {

class ScoreLine {
 public:
  /// Room for the longest line a song makes (a seven-digit score, a
  /// combo, thousands of misses, two decimals).
  static constexpr std::size_t kLongestLine = 64;

  ScoreLine() { line_.reserve(kLongestLine); }

  /// The line for `score`, written over the last one.
  const std::string& text(const ScoreRecord& score, bool shortAccuracy);
  /// Whether the line for `score` differs from the one shown, which it
  /// becomes: most frames change nothing in it.
  bool changed(const ScoreRecord& score, bool shortAccuracy);

 private:
  /// What the line shows.
  struct Shown {
    int score = 0;
    int multiplier = 0;
    int misses = 0;
    double accuracy = 0;
    bool shortAccuracy = false;
    bool showsAccuracy = false;
    bool operator==(const Shown&) const = default;
  };
  /// Nothing before the first line.
  std::optional<Shown> shown_;
  std::string line_;
};

}  // namespace play
