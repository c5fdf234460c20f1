#pragma once
// The note entries of a chart section, [time ms, lane, sustain ms], as the
// chart editor reads and tidies them. Lanes 0-3 belong to the side that
// leads the section (the player when it is must-hit), lanes 4-7 to the
// other side; an entry with a lane outside 0-7 belongs to nobody.
#include "rt/Value.h"

class ChartNotes {
 public:
  ChartNotes() = delete;

  /// a within [b - tolerance, b + tolerance].
  static bool approxEqual(double a, double b, double tolerance);
  /// The entry's lane, as its chart gives it.
  static int laneOf(const rt::Value& entry) { return entry[1].asInt(); }
  static bool validLane(int lane) { return lane >= 0 && lane <= 7; }
  /// Whether the section holds a note of the player's.
  static bool hasPlayerNotes(const rt::Value& section);
  /// Rebuilds the section's notes with `keep` first (when it is an entry),
  /// then every entry not within 6 ms of a kept one on its lane, in order:
  /// of close notes on one lane only the first survives.
  static void removeDuplicates(const rt::Value& section, const rt::Value& keep);
};
