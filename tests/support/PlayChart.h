#pragma once
// Charts built in code for the play state: the tutorial's characters at
// 100 BPM (a beat of 600 ms, a step of 150), sections of 16 steps.
#include <string>
#include <vector>

#include "rt/Value.h"

namespace playchart {

/// A chart entry [time, data, sustain].
inline rt::Value entry(double time, double data, double sustain = 0) {
  return rt::Value::array({time, data, sustain});
}

/// A section of 16 steps with these entries; a `bpm` above 0 changes the
/// tempo there.
inline rt::Value section(bool mustHit, std::vector<rt::Value> entries = {}, double bpm = 0) {
  rt::Value notes = rt::Value::array();
  for (auto& e : entries) notes.push(e);
  rt::Value record = rt::Value::object({{"lengthInSteps", 16}, {"mustHitSection", mustHit}, {"sectionNotes", notes}});
  if (bpm > 0) {
    record.set("changeBPM", true);
    record.set("bpm", bpm);
  }
  return record;
}

/// The chart of `song` with these sections.
inline rt::Value chart(std::vector<rt::Value> sections, const std::string& song = "Tutorial") {
  rt::Value notes = rt::Value::array();
  for (auto& s : sections) notes.push(s);
  return rt::Value::object({{"song", song},
                            {"bpm", 100.0},
                            {"speed", 1.0},
                            {"needsVoices", true},
                            {"player1", "bf"},
                            {"player2", "dad"},
                            {"gf", "gf"},
                            {"validScore", true},
                            {"notes", notes}});
}

}  // namespace playchart
