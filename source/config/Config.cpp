#include "config/Config.h"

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

}  // namespace

void Config::configCheck() {
  const rt::Value& data = flx::G::save().data;
  for (const Default& setting : kDefaults) {
    if (data[setting.key].isNull()) store(setting.key, setting.value);
  }
}

void Config::reload() {
  const rt::Value& data = flx::G::save().data;
  offset = data["offset"].asFloat();
  accuracy = data["accuracy"].asString().value_or("");
  healthMultiplier = data["healthMultiplier"].asFloat();
  healthDrainMultiplier = data["healthDrainMultiplier"].asFloat();
  comboType = data["comboType"].asInt();
  downscroll = data["downscroll"].asBool();
  noteGlow = data["noteGlow"].asBool();
  ghostTapType = data["ghostTapType"].asInt();
  noFpsCap = data["noFpsCap"].asBool();
  flashingLights = data["flashingLights"].asBool();
  controllerScheme = data["controllerScheme"].asInt();
  bgDim = data["bgDim"].asInt();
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
