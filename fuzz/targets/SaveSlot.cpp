// The save slot "data" as start-up reads it: bound, its scores, key
// bindings and settings loaded and filled in; then written back.
#include <memory>

#include "HeadlessGame.h"
#include "Highscore.h"
#include "Startup.h"
#include "Targets.h"
#include "config/Config.h"
#include "flx/core/Save.h"
#include "platform/MemorySaveStore.h"
#include "rt/Error.h"
#include "rt/Json.h"

namespace fuzz {

void saveSlot(std::string_view input) {
  HeadlessGame::fresh();
  auto store = std::make_shared<platform::MemorySaveStore>();
  const platform::SaveSlot slot{"", "data"};
  store->slots[slot] = std::string(input);
  flx::G::save().setStore(store);

  Startup::loadSave();
  config::Config::reload();
  (void)Highscore::getScore("popped", 1);

  if (!flx::G::save().flush()) broken("a loaded save cannot be written back");
  try {
    if (!rt::parseJson(store->slots.at(slot), "data").isObject()) broken("the written save is not a record");
  } catch (const rt::Error& error) {
    broken(std::string("the written save does not read back: ") + error.what());
  }
}

}  // namespace fuzz
