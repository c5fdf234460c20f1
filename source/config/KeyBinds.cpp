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
    if (!data[binding.key].isNull()) continue;
    data.set(binding.key, binding.defaultName);
    TRACE(binding.missingTrace);
  }
}

void KeyBinds::resetBinds() {
  const rt::Value& data = flx::G::save().data;
  for (const Binding& binding : kBindings) data.set(binding.key, binding.defaultName);
  // Before start-up made player 1 there is no keyboard binding to rebuild.
  if (PlayerSettings::player1) PlayerSettings::player1->controls->setKeyboardScheme(KeyboardScheme::Solo, true);
}

}  // namespace config
