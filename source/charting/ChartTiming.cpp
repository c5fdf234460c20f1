/*
 * Walks the sections from the first on every call, because a tempo change in one carries over to
 * those after it.
 */
#include "charting/ChartTiming.h"

#include "Conductor.h"

namespace {

constexpr int beatsPerSection = 4;
constexpr int defaultLength = 16;

}  // namespace

double ChartTiming::tempoOf(const rt::Value& song, int section) {
  double bpm = song["bpm"].asFloat();
  const rt::Value notes = song["notes"];
  // `section` itself is included, and an index past the end gives the tempo of the last section.
  for (int i = 0; i <= section && i < static_cast<int>(notes.size()); ++i) {
    bpm = Conductor::sectionTempo(notes[static_cast<std::size_t>(i)], bpm);
  }
  return bpm;
}

double ChartTiming::sectionStartTime(const rt::Value& song, int section) {
  double bpm = song["bpm"].asFloat();
  double time = 0;
  const rt::Value notes = song["notes"];
  for (int i = 0; i < section; ++i) {
    // The tempo is updated before the time is added, so a section's own change already sets its
    // own length: 2400 ms at 100 bpm, 1600 ms at 150.
    bpm = Conductor::sectionTempo(notes[static_cast<std::size_t>(i)], bpm);
    time += beatsPerSection * (60000 / bpm);
  }
  return time;
}

int ChartTiming::drawnLength(const rt::Value& section) {
  const int length = section["lengthInSteps"].asInt();
  return length > 0 ? length : defaultLength;
}
