#include "config/Config.h"

#include <algorithm>
#include <iterator>
#include <string_view>
#include <utility>

#include "flx/Save.h"
#include "rt/Value.h"

namespace config {

namespace {

// Every saved setting with its default, in the order first-run fills them
// in; the reset stores the same defaults, in the same order, for all but
// the dimming level and the calibration flag.
struct Default {
  const char* key;
  rt::Value value;
  bool reset = true;
};
const Default kDefaults[] = {
    {"offset", 0.0},
    {"accuracy", "simple"},
    {"healthMultiplier", 1.0},
    {"healthDrainMultiplier", 1.0},
    {"comboType", 0},
    {"downscroll", false},
    {"noteGlow", false},
    {"ghostTapType", 0},
    {"noFpsCap", true},
    {"flashingLights", false},
    {"controllerScheme", 0},
    {"bgDim", 0, false},
    {"ee1", false, false},
};

void store(const char* key, rt::Value value) { flx::G::save().data.set(key, std::move(value)); }

/// The saved setting (null when absent); its default, with a trace, when the
/// save holds a value of another type. Every setting read has its row in
/// kDefaults.
rt::Value saved(std::string_view key) {
  const Default* setting = std::find_if(std::begin(kDefaults), std::end(kDefaults),
                                        [&](const Default& row) { return key == row.key; });
  return flx::G::save().read(key, setting->value);
}

}  // namespace

void Config::configCheck() {
  const rt::Value& data = flx::G::save().data;
  for (const Default& setting : kDefaults) {
    if (data[setting.key].isNull()) store(setting.key, setting.value);
  }
}

void Config::reload() {
  offset = saved("offset").asFloat();
  accuracy = saved("accuracy").asString().value_or("");
  healthMultiplier = saved("healthMultiplier").asFloat();
  healthDrainMultiplier = saved("healthDrainMultiplier").asFloat();
  comboType = saved("comboType").asInt();
  downscroll = saved("downscroll").asBool();
  noteGlow = saved("noteGlow").asBool();
  ghostTapType = saved("ghostTapType").asInt();
  noFpsCap = saved("noFpsCap").asBool();
  flashingLights = saved("flashingLights").asBool();
  controllerScheme = saved("controllerScheme").asInt();
  bgDim = saved("bgDim").asInt();
}

void Config::resetSettings() {
  for (const Default& setting : kDefaults) {
    if (setting.reset) store(setting.key, setting.value);
  }
  reload();
}

void Config::write(double offset, const std::string& accuracy, double healthMultiplier,
                   double healthDrainMultiplier, int comboType, bool downscroll, bool noteGlow, int ghostTapType,
                   bool noFpsCap, int controllerScheme, int bgDim, bool flashingLights) {
  store("offset", offset);
  store("accuracy", accuracy);
  store("healthMultiplier", healthMultiplier);
  store("healthDrainMultiplier", healthDrainMultiplier);
  store("comboType", comboType);
  store("downscroll", downscroll);
  store("noteGlow", noteGlow);
  store("ghostTapType", ghostTapType);
  store("noFpsCap", noFpsCap);
  store("controllerScheme", controllerScheme);
  store("bgDim", bgDim);
  store("flashingLights", flashingLights);
  flx::G::save().flush();
  reload();
}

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
