#pragma once
// The one song clock: the tempo and the lengths it gives a beat and a step,
// the song time the state playing music writes every frame, the judge's hit
// window, and the tempo changes of the chart being edited. Times are
// milliseconds.
#include <cstdint>
#include <string>
#include <vector>

#include "rt/Value.h"

/// Where a tempo takes effect: from this step (counted from the song's
/// start) and song time on, at this tempo. The step is wide: a chart's
/// section lengths may add up past the Int range.
struct TempoChange {
  std::int64_t stepTime = 0;
  double songTime = 0;
  double bpm = 0;
};

class Conductor {
 public:
  Conductor() = delete;

  static inline double bpm = 100;
  static inline double crochet = 600;      // one beat: 60 / bpm * 1000
  static inline double stepCrochet = 150;  // one step, a quarter beat
  static inline double songPosition = 0;
  /// The hit window: 8 frames at 60 frames per second.
  static constexpr double safeZoneOffset = 8.0 / 60 * 1000;
  // Fractions of the hit window for the rating thresholds.
  static constexpr double goodZone = 0.25;
  static constexpr double badZone = 0.5;
  static constexpr double shitZone = 0.75;
  /// In chart order, so stepTime and songTime never decrease.
  static inline std::vector<TempoChange> bpmChangeMap;

  static void changeBPM(double newBpm);
  /// The tempo a chart section plays at: its own when it asks for a change
  /// to a usable one (above 0 and finite), else `current`. Timing a section
  /// at 0 beats per minute would make every later time infinite.
  static double sectionTempo(const rt::Value& section, double current);
  /// Rebuilds bpmChangeMap from a chart record (only the chart editor asks).
  static void mapBPMChanges(const rt::Value& song);

  /// The clock as at program start.
  static void reset();
};

/// "[{stepTime: 16, songTime: 1600, bpm: 200}]", for the trace line.
std::string toString(const std::vector<TempoChange>& map);
