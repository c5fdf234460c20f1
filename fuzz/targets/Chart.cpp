// A chart as the play state and the chart editor read it: the file through
// Song::loadFromJson, then the tempo map the editor builds from it.
#include <cmath>

#include "Conductor.h"
#include "InputAssets.h"
#include "Song.h"
#include "Targets.h"
#include "rt/Error.h"

namespace fuzz {

void chart(std::string_view input) {
  InputAssets::put(InputAssets::kChart, input);
  rt::Value song;
  try {
    song = Song::loadFromJson("fuzz", "fuzz");
  } catch (const rt::Error&) {
    return;  // refused with a message naming the file
  }
  if (!song.isObject() || !song["validScore"].asBool()) broken("a loaded chart is not a scored record");
  const double bpm = song["bpm"].asFloat();
  if (!(bpm > 0) || !std::isfinite(bpm)) broken("a loaded chart has no usable tempo");
  Conductor::changeBPM(bpm);
  Conductor::mapBPMChanges(song);
  Conductor::reset();
}

}  // namespace fuzz
