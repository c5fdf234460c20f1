#pragma once
// The chart editor's operations on whole sections of a song record: the
// appended empty section, the copy of an earlier section, the clears, the
// side swap and the mirror flips. They change the record in place and draw
// nothing; the editor redraws its grid after each one.
//
// A section is named by its index in the song's "notes". Entries whose lane
// is not 0 to 7 (or that are no note at all) are left as they are by the
// swap and the flips.
#include <array>

#include "rt/Value.h"

class ChartSections {
 public:
  ChartSections() = delete;

  /// Indexed by lane: left and right exchange, down and up exchange, and
  /// each side stays on its own half.
  static constexpr std::array<int, 8> mirror = {3, 2, 1, 0, 7, 6, 5, 4};

  /// Whether a lane of the section belongs to the player: lanes 0 to 3 of a
  /// must-hit section, lanes 4 to 7 of any other.
  static bool isPlayerLane(const rt::Value& section, int lane);

  /// Appends a new empty section of that length at the song's tempo.
  static void addSection(const rt::Value& song, int lengthInSteps = 16);
  /// Appends, shifted by `sectionNum` sections of the target's length, the
  /// notes of section target - sectionNum to the target, which is the later
  /// of `curSection` and `sectionNum`. A count below 1, or a target the
  /// chart does not have, copies nothing (with a trace) and gives false.
  /// The editor then drops the duplicates and redraws.
  static bool copySection(const rt::Value& song, int curSection, int sectionNum, double stepCrochet);

  static void clearSection(const rt::Value& song, int section);
  /// Keeps only the opponent's notes of the section.
  static void clearSectionBF(const rt::Value& song, int section);
  /// Keeps only the player's notes of the section.
  static void clearSectionOpp(const rt::Value& song, int section);
  /// Empties every section.
  static void clearSong(const rt::Value& song);
  /// Moves every note of the section to the same direction on the other side.
  static void swapSections(const rt::Value& song, int section);
  /// Mirrors the directions of the player's notes of the section.
  static void flipBFNotes(const rt::Value& song, int section);
  /// Mirrors the directions of the opponent's notes of the section.
  static void flipOppNotes(const rt::Value& song, int section);
};
