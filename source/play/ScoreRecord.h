#pragma once
// One song's score as the judge keeps it, plain numbers that the score line,
// the health bar, the song's end and the week's totals read.

namespace play {

struct ScoreRecord {
  /// 0 to 2; the frame clamps it at 2 and ends the song at 0.
  double health = 1.0;
  /// Consecutive head notes hit.
  int combo = 0;
  int misses = 0;
  /// Hit credit over notes judged, in percent, at most 100.
  double accuracy = 0;
  /// Hit credit: a whole note each, or part of one by rating.
  double totalNotesHit = 0;
  /// Notes judged: hit, missed or dropped from a broken hold.
  int totalPlayed = 0;
  /// May go below 0.
  int songScore = 0;
  /// The score multiplier the combo earns: 1 to 4.
  int comboMultiplier = 1;
};

}  // namespace play
