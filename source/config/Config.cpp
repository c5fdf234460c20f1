/*
 * Holds the settings twice: in the save slot and as static copies that reload fills from it.
 * Changes go to the slot first and reach the copies through reload, so the two agree after write
 * and resetSettings. configCheck fills gaps in the slot without touching the copies, so they show
 * its defaults only after a reload. One table supplies the defaults for filling gaps, for
 * resetting and for values of the wrong type.
 */
#include "config/Config.h"

#include <algorithm>
#include <iterator>
#include <string_view>
#include <utility>

#include "flx/core/Save.h"
#include "rt/Value.h"
#include "save/SaveKeys.h"

namespace config {

namespace {

// Every saved setting with its default, in the order first-run fills them
// in; the reset stores the same defaults, in the same order, for all but
// the dimming level and the calibration flag.
struct Default {
  std::string_view key;
  rt::Value value;
  // Rows that leave this out take part in the reset; a row passes false to keep its saved value.
  bool reset = true;
};
// The type of a default matters as well as its value, because a saved value of another type is
// replaced by the default on reading.
const Default kDefaults[] = {
    {saveKey::kOffset, 0.0},
    {saveKey::kAccuracy, "simple"},
    {saveKey::kHealthMultiplier, 1.0},
    {saveKey::kHealthDrainMultiplier, 1.0},
    {saveKey::kComboType, 0},
    {saveKey::kDownscroll, false},
    {saveKey::kNoteGlow, false},
    {saveKey::kGhostTapType, 0},
    {saveKey::kNoFpsCap, true},
    {saveKey::kFlashingLights, false},
    {saveKey::kControllerScheme, 0},
    {saveKey::kBgDim, 0, false},
    {saveKey::kPixelCalibrationSeen, false, false},
};

void store(std::string_view key, rt::Value value) { flx::G::save().data.set(key, std::move(value)); }

/// The saved setting (null when absent); its default, with a trace, when the
/// save holds a value of another type. Every setting read has its row in
/// kDefaults.
rt::Value saved(std::string_view key) {
  const Default* setting = std::find_if(std::begin(kDefaults), std::end(kDefaults),
                                        [&](const Default& row) { return key == row.key; });
  // The table search has no fallback, so a key must get its row in kDefaults before it is read
  // through here.
  return flx::G::save().read(key, setting->value);
}

}  // namespace

void Config::configCheck() {
  const rt::Value& data = flx::G::save().data;
  for (const Default& setting : kDefaults) {
    // Only absent settings are filled in. A value of the wrong type stays in the slot and is dealt
    // with each time saved reads it.
    if (data[setting.key].isNull()) store(setting.key, setting.value);
  }
}

void Config::reload() {
  offset = saved(saveKey::kOffset).asFloat();
  accuracy = saved(saveKey::kAccuracy).asString().value_or("");
  healthMultiplier = saved(saveKey::kHealthMultiplier).asFloat();
  healthDrainMultiplier = saved(saveKey::kHealthDrainMultiplier).asFloat();
  comboType = saved(saveKey::kComboType).asInt();
  downscroll = saved(saveKey::kDownscroll).asBool();
  noteGlow = saved(saveKey::kNoteGlow).asBool();
  ghostTapType = saved(saveKey::kGhostTapType).asInt();
  noFpsCap = saved(saveKey::kNoFpsCap).asBool();
  flashingLights = saved(saveKey::kFlashingLights).asBool();
  controllerScheme = saved(saveKey::kControllerScheme).asInt();
  bgDim = saved(saveKey::kBgDim).asInt();
}

// Nothing is flushed here, unlike in write. The dimming level keeps its saved value, which reload
// then reads back with the fresh defaults.
void Config::resetSettings() {
  for (const Default& setting : kDefaults) {
    if (setting.reset) store(setting.key, setting.value);
  }
  reload();
}

// The parameters hide the static members of the same names, so the stores below take the new
// values and the statics still hold the old ones until reload runs at the end. The calibration
// flag is not among the settings written.
void Config::write(double offset, const std::string& accuracy, double healthMultiplier,
                   double healthDrainMultiplier, int comboType, bool downscroll, bool noteGlow, int ghostTapType,
                   bool noFpsCap, int controllerScheme, int bgDim, bool flashingLights) {
  store(saveKey::kOffset, offset);
  store(saveKey::kAccuracy, accuracy);
  store(saveKey::kHealthMultiplier, healthMultiplier);
  store(saveKey::kHealthDrainMultiplier, healthDrainMultiplier);
  store(saveKey::kComboType, comboType);
  store(saveKey::kDownscroll, downscroll);
  store(saveKey::kNoteGlow, noteGlow);
  store(saveKey::kGhostTapType, ghostTapType);
  store(saveKey::kNoFpsCap, noFpsCap);
  store(saveKey::kControllerScheme, controllerScheme);
  store(saveKey::kBgDim, bgDim);
  store(saveKey::kFlashingLights, flashingLights);
  flx::G::save().flush();
  reload();
}

// Reads the slot on each call, as the flag has no static copy for reload to refresh.
bool Config::pixelCalibrationSeen() { return flx::G::save().data.get(saveKey::kPixelCalibrationSeen).asBool(); }

void Config::storePixelCalibrationSeen(bool seen) { store(saveKey::kPixelCalibrationSeen, seen); }

// These are blank values, not the defaults: healthMultiplier becomes 0 where the table has 1.0,
// and noFpsCap false where it has true. reload has to run before the settings are used again; the
// save slot is left as it is.
void Config::resetStatics() {
  offset = 0;
  accuracy.clear();
  healthMultiplier = 0;
  healthDrainMultiplier = 0;
  comboType = 0;
  downscroll = false;
  noteGlow = false;
  ghostTapType = 0;
  noFpsCap = false;
  flashingLights = false;
  controllerScheme = 0;
  bgDim = 0;
}

}  // namespace config
