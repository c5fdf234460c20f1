#include "PlayerSettings.h"

#include <string>

#include "flx/input/GamepadManager.h"
#include "rt/Error.h"
#include "rt/Trace.h"

namespace {

// Whether pad 0 can take a layout now. With no pad plugged in there is
// nothing to bind. With pads plugged in but none in slot 0 (pad 0 was
// unplugged, another stays) the bindings are left as they are: ending the
// game over it would punish the player for a cable.
bool padZeroReady() {
  const flx::GamepadManager& pads = flx::G::gamepads();
  if (pads.numActiveGamepads() <= 0) return false;
  if (!pads.getByID(0)) {
    TRACE("Unexpected null gamepad. id:0");
    return false;
  }
  return true;
}

}  // namespace

PlayerSettings::PlayerSettings(int id, KeyboardScheme scheme)
    : id(id), controls(std::make_shared<Controls>("player" + std::to_string(id), scheme)) {}

void PlayerSettings::setKeyboardScheme(KeyboardScheme scheme) { controls->setKeyboardScheme(scheme, true); }

Controls& PlayerSettings::player1Controls() {
  if (!player1) throw rt::Error("player 1's controls were asked for before PlayerSettings::init");
  return *player1->controls;
}

void PlayerSettings::init() {
  if (!player1) {
    player1 = std::make_shared<PlayerSettings>(0, KeyboardScheme::Solo);
    ++numPlayers;
  }
  if (padZeroReady()) player1->controls->addDefaultGamepad(0);
  if (padZeroReady()) player1->controls->setMenuControls(0);
}

void PlayerSettings::gameControls() {
  if (padZeroReady()) player1->controls->setGameControls(0);
}

void PlayerSettings::menuControls() {
  if (padZeroReady()) player1->controls->setMenuControls(0);
}
