/*
 * Keeps the master volume and the mute flag as a JSON record in one slot of a save store. A
 * missing record gives the defaults, and parse or write failures go to the trace.
 */
#include "flx/sound/SoundPreferences.h"

#include <algorithm>

#include "platform/SaveStore.h"
#include "rt/Error.h"
#include "rt/Json.h"
#include "rt/Trace.h"

namespace flx {
namespace {

const platform::SaveSlot kSlot{"", "engine-preferences"};

}  // namespace

SoundPreferences SoundPreferences::read(platform::SaveStore& store) {
  SoundPreferences prefs;
  const auto text = store.read(kSlot);
  if (!text) return prefs;
  try {
    const rt::Value record = rt::parseJson(*text, store.describe(kSlot));
    // A whole number is accepted too, and the clamp turns a stored 3 into 1. A volume of another
    // type leaves the default.
    if (record["volume"].isInt() || record["volume"].isFloat()) {
      prefs.volume = std::clamp(record["volume"].asFloat(), 0.0, 1.0);
    }
    prefs.muted = record["muted"].asBool();
  } catch (const rt::Error& error) {
    TRACE(error.what(), "; the sound preferences start from their defaults");
  }
  return prefs;
}

void SoundPreferences::write(platform::SaveStore& store) const {
  const rt::Value record = rt::Value::object({{"volume", volume}, {"muted", muted}});
  if (!store.write(kSlot, rt::writeJson(record, {.pretty = true, .keepFloatType = true}))) {
    TRACE("cannot write the sound preferences to ", store.describe(kSlot));
  }
}

}  // namespace flx
