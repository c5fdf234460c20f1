#pragma once
// Section times of a chart as the chart editor counts them: every section
// lasts four beats at the tempo in force there, whatever its length in
// steps. A section asking for a tempo that is not a positive finite number
// changes nothing, so no later time becomes infinite.
#include "rt/Value.h"

class ChartTiming {
 public:
  ChartTiming() = delete;

  /// The song's tempo as changed by sections 0 to `section`.
  static double tempoOf(const rt::Value& song, int section);
  /// Song time (ms) at which `section` starts.
  static double sectionStartTime(const rt::Value& song, int section);
  /// A section's rows for drawing: its length in steps, 16 when that is not
  /// a positive number.
  static int drawnLength(const rt::Value& section);
};
