/*
 * Both reloads end in restartWith, which replaces the current chart and resets the state only when
 * there is a chart to use.
 */
#include "charting/ChartReload.h"

#include <optional>
#include <string>

#include "PlayState.h"
#include "Song.h"
#include "charting/ChartAutosave.h"
#include "flx/core/G.h"
#include "rt/Error.h"
#include "rt/Str.h"
#include "rt/Trace.h"
#include "sound/SoundEffects.h"

namespace {

bool restartWith(const std::optional<rt::Value>& chart) {
  if (!chart) {
    playSound("cancelMenu");
    return false;
  }
  // The chart is set before the reset, so the new editor state starts on it.
  PlayState::SONG = *chart;
  flx::G::resetState();
  return true;
}

}  // namespace

bool ChartReload::loadJson(std::string_view song, std::string_view diffSuffix) {
  const std::string name = rt::toLowerCase(song);
  std::optional<rt::Value> chart;
  try {
    chart = Song::loadFromJson(name + std::string(diffSuffix), name);
  } catch (const rt::Error& error) {
    // The error leaves `chart` empty, which is how restartWith learns of the failure.
    TRACE(error.what());
  }
  return restartWith(chart);
}

bool ChartReload::loadAutosave() { return restartWith(ChartAutosave::read()); }
