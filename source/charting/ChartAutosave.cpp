/*
 * Keeps one chart text under a fixed key of whichever slot the save object is bound to at that
 * moment, so bind has to come before autosaveSong and read, and bindGameSlot once the editor's
 * slot is done with.
 */
#include "charting/ChartAutosave.h"

#include <algorithm>

#include "Song.h"
#include "charting/ChartFile.h"
#include "flx/core/Save.h"
#include "rt/Error.h"
#include "rt/Trace.h"
#include "save/SaveKeys.h"

namespace {

std::string describeBoundSlot() { return "the autosave in " + flx::G::save().describe(); }

}  // namespace

std::string ChartAutosave::slotName(std::string_view song) {
  std::string name(song);
  std::replace(name.begin(), name.end(), ' ', '-');
  return name;
}

void ChartAutosave::bind(std::string_view song) { flx::G::save().bind(slotName(song), folder); }

void ChartAutosave::autosaveSong(const rt::Value& song) {
  flx::G::save().data.set(key, ChartFile::text(song));
  flx::G::save().flush();
}

std::optional<rt::Value> ChartAutosave::read() {
  const rt::Value text = flx::G::save().data[key];
  if (!text.isString()) {
    TRACE("no autosave to load: ", describeBoundSlot(), " holds ", text.isNull() ? "nothing" : text.typeName());
    return std::nullopt;
  }
  try {
    return Song::parseChartFile(*text.asString(), describeBoundSlot());
  } catch (const rt::Error& error) {
    // Text that fails to parse gives the same empty result as a slot with no text, so the caller
    // has one failure to handle.
    TRACE(error.what());
    return std::nullopt;
  }
}

void ChartAutosave::bindGameSlot() { flx::G::save().bind(saveKey::kGameSlot); }
