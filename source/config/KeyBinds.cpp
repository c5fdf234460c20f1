#include "config/KeyBinds.h"

#include "Controls.h"
#include "PlayerSettings.h"
#include "flx/Save.h"
#include "rt/Trace.h"

namespace config {

namespace {

struct Binding {
  const char* key;
  const char* defaultName;
  const char* missingTrace;
};

const Binding kBindings[] = {
    {"upBind", "W", "No UP"},
    {"downBind", "S", "No DOWN"},
    {"leftBind", "A", "No LEFT"},
    {"rightBind", "D", "No RIGHT"},
    {"killBind", "R", "No KILL"},
    {"upBindController", "Y", "No Controller UP"},
    {"downBindController", "A", "No Controller DOWN"},
    {"leftBindController", "X", "No Controller LEFT"},
    {"rightBindController", "B", "No Controller RIGHT"},
};

}  // namespace

void KeyBinds::keyCheck() {
  const rt::Value& data = flx::G::save().data;
  for (const Binding& binding : kBindings) {
    if (data[binding.key].isNull()) {
      data.set(binding.key, binding.defaultName);
      TRACE(binding.missingTrace);
      continue;
    }
    // A name of another type would unbind the key: the default binds instead.
    data.set(binding.key, flx::G::save().read(binding.key, binding.defaultName));
  }
}

void KeyBinds::resetBinds() {
  const rt::Value& data = flx::G::save().data;
  for (const Binding& binding : kBindings) data.set(binding.key, binding.defaultName);
  // Before start-up made player 1 there is no keyboard binding to rebuild.
  if (PlayerSettings::player1) PlayerSettings::player1->controls->setKeyboardScheme(KeyboardScheme::Solo, true);
}

}  // namespace config
