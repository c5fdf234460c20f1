#include "Conductor.h"

#include "rt/Num.h"
#include "rt/Trace.h"

namespace {

// A section's length in whole steps. A length past the Int range counts as
// the nearest Int and NaN as none, so a damaged chart can neither wrap the
// step count round nor time a section at an infinite length.
int lengthInSteps(const rt::Value& section) {
  const rt::Value length = section["lengthInSteps"];
  if (!length.isFloat()) return length.asInt();
  return rt::saturatingInt(length.asFloat());
}

}  // namespace

void Conductor::changeBPM(double newBpm) {
  bpm = newBpm;
  crochet = 60 / newBpm * 1000;
  stepCrochet = 60 / newBpm * 1000 * 0.25;
}

double Conductor::sectionTempo(const rt::Value& section, double current) {
  if (!section["changeBPM"].asBool()) return current;
  const double tempo = section["bpm"].asFloat();
  return tempo > 0 && rt::isFinite(tempo) ? tempo : current;
}

void Conductor::mapBPMChanges(const rt::Value& song) {
  bpmChangeMap.clear();
  double curBPM = song["bpm"].asFloat();
  std::int64_t totalSteps = 0;
  double totalPos = 0;
  const rt::Value notes = song["notes"];
  for (std::size_t i = 0; i < notes.size(); ++i) {
    const rt::Value section = notes[i];
    const double sectionBpm = sectionTempo(section, curBPM);
    if (sectionBpm != curBPM) {
      curBPM = sectionBpm;
      bpmChangeMap.push_back({totalSteps, totalPos, curBPM});
    }
    const int deltaSteps = lengthInSteps(section);
    totalSteps += deltaSteps;
    totalPos += 60 / curBPM * 1000 * 0.25 * deltaSteps;
  }
  TRACE("new BPM map BUDDY ", toString(bpmChangeMap));
}

void Conductor::reset() {
  bpm = 100;
  crochet = 600;
  stepCrochet = 150;
  songPosition = 0;
  bpmChangeMap.clear();
}

std::string toString(const std::vector<TempoChange>& map) {
  std::string text = "[";
  for (const TempoChange& change : map) {
    if (text.size() > 1) text += ", ";
    text += "{stepTime: " + std::to_string(change.stepTime) + ", songTime: " + rt::formatFloat(change.songTime) +
            ", bpm: " + rt::formatFloat(change.bpm) + "}";
  }
  return text + "]";
}
