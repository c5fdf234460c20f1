/*
 * Maps the three switches to their save keys by position, working directly on the save slot's data
 * with no copy kept here.
 */
#include "config/CacheSwitches.h"

#include <string_view>

#include "flx/core/Save.h"
#include "save/SaveKeys.h"

namespace config {

namespace {

// The order is the meaning of each index in Switches: songs, characters, other images. The
// settings rows and the reload screen use the same indices, so reordering must be done in all of
// them.
constexpr std::array<std::string_view, 3> kKeys{saveKey::kMusicPreload, saveKey::kCharPreload,
                                                saveKey::kGraphicsPreload};

}  // namespace

bool CacheSwitches::allSaved() {
  const rt::Value& data = flx::G::save().data;
  for (std::string_view key : kKeys) {
    if (data.get(key).isNull()) return false;
  }
  return true;
}

CacheSwitches::Switches CacheSwitches::read() {
  const rt::Value& data = flx::G::save().data;
  Switches switches{};
  for (std::size_t i = 0; i < kKeys.size(); ++i) switches[i] = data.get(kKeys[i]).asBool();
  return switches;
}

void CacheSwitches::store(const Switches& switches) {
  const rt::Value& data = flx::G::save().data;
  for (std::size_t i = 0; i < kKeys.size(); ++i) data.set(kKeys[i], switches[i]);
}

}  // namespace config
