#pragma once
// A chart's sections as the notes of a play: per entry [time in ms, data,
// sustain in ms] a head note and one hold piece per step of its sustain,
// the lane the integer part of data modulo 4, the side the one the section
// names (the other one for data above 3), and every note in ascending time.
// Also which sides have notes in a section, for the camera and the dances.
#include <array>
#include <cstddef>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "Note.h"
#include "rt/Value.h"

namespace play {

class ChartToNotes {
 public:
  ChartToNotes() = delete;

  /// The notes of `chart`'s sections from `firstSection` on, appended to
  /// `pending` and sorted by `byStrumTime`, equal times keeping chart order.
  /// An entry without a usable time or lane is left out and a sustain
  /// outside 0 to ten minutes is cut into that range, each with a trace
  /// naming `song`.
  static void generate(const rt::Value& chart, int firstSection, const std::string& song,
                       std::deque<std::shared_ptr<Note>>& pending);

  /// One entry of section `section` (`mustHitSection` its flag): its head and
  /// pieces appended to `pending`, each following the last note there.
  static void addEntry(const rt::Value& entry, bool mustHitSection, std::size_t section, const std::string& song,
                       std::deque<std::shared_ptr<Note>>& pending);

  /// Ascending strumTime: -1, 0 or 1.
  static int byStrumTime(const Note& a, const Note& b);

  /// The player (`player`), or the opponent, has a note in `chart`'s
  /// section `section`.
  static bool sectionHasSide(const rt::Value& chart, int section, bool player);
};

}  // namespace play
