/*
 * Walks a chart's sections in order, carrying the tempo along, to find the tempo in force or a
 * section's start time.
 */
#include "ChartTiming.h"

#include "rt/Num.h"

namespace {

constexpr int beatsPerSection = 4;
constexpr int defaultLength = 16;

}  // namespace

std::optional<double> ChartTiming::tempoChange(const rt::Value& section) {
  if (!section["changeBPM"].asBool()) return std::nullopt;
  const double bpm = section["bpm"].asFloat();
  // The negated test also rejects NaN, so no caller divides by a useless tempo.
  if (!(bpm > 0) || !rt::isFinite(bpm)) return std::nullopt;
  return bpm;
}

double ChartTiming::tempoOf(const rt::Value& song, int section) {
  double bpm = song["bpm"].asFloat();
  const rt::Value notes = song["notes"];
  for (int i = 0; i <= section && i < static_cast<int>(notes.size()); ++i) {
    if (const auto change = tempoChange(notes[static_cast<std::size_t>(i)])) bpm = *change;
  }
  return bpm;
}

double ChartTiming::sectionStartTime(const rt::Value& song, int section) {
  double bpm = song["bpm"].asFloat();
  double time = 0;
  const rt::Value notes = song["notes"];
  for (int i = 0; i < section; ++i) {
    if (const auto change = tempoChange(notes[static_cast<std::size_t>(i)])) bpm = *change;
    // Milliseconds for four beats, whatever lengthInSteps says: at 120 BPM a section takes 2000,
    // so section 3 starts at 6000.
    time += beatsPerSection * (60000 / bpm);
  }
  return time;
}

int ChartTiming::drawnLength(const rt::Value& section) {
  const int length = section["lengthInSteps"].asInt();
  return length > 0 ? length : defaultLength;
}
