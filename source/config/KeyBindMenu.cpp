/*
 * Drives the keyboard binding as a small state machine held in a text: "select" moves over the
 * rows, "input" begins a bind, "waiting" takes the answer and goes back to "select". The list
 * handling comes from BindMenu; this code decides which keys count and what is refused.
 */
#include "config/KeyBindMenu.h"

#include "PlayerSettings.h"
#include "config/KeyBinds.h"
#include "config/MenuSelection.h"
#include "flx/core/G.h"
#include "flx/input/GamepadInputID.h"
#include "flx/input/GamepadManager.h"
#include "flx/input/KeyCode.h"
#include "flx/input/Keyboard.h"
#include "rt/Trace.h"
#include "sound/SoundEffects.h"

namespace config {

KeyBindMenu::KeyBindMenu()
    : BindMenu(KeyBinds::kKeyboardRows, {"ESCAPE", "ENTER", "BACKSPACE", "SPACE"}) {}

void KeyBindMenu::update(double elapsed) {
  const flx::Keyboard& pressed = flx::G::keys();
  if (state == "select") {
    moveSelection(controls(), [this](int amount) { changeItem(amount); });
    if (pressed.justPressed(flx::Key::ENTER)) {
      playSound("scrollMenu");
      state = "input";
    } else if (pressed.justPressed(flx::Key::ESCAPE) || flx::G::gamepads().anyJustPressed(flx::GamepadInputID::ANY)) {
      playSound("cancelMenu");
      quit();
    } else if (pressed.justPressed(flx::Key::BACKSPACE)) {
      playSound("cancelMenu");
      reset();
    }
  } else if (state == "input") {
    // Runs a frame after the ENTER that asked for the bind, so that press is not taken as the
    // answer.
    beginInput();
  } else if (state == "waiting") {
    // ESCAPE and ENTER are tested before ANY, which would match them too.
    if (pressed.justPressed(flx::Key::ESCAPE)) {
      restoreTempKey();
      state = "select";
      playSound("cancelMenu");
    } else if (pressed.justPressed(flx::Key::ENTER)) {
      addKey(defaultKeys[static_cast<std::size_t>(curSelected)]);
      save();
      state = "select";
    } else if (pressed.justPressed(flx::Key::ANY)) {
      addKey(flx::Key::toString(pressed.getIsDown().front()));
      save();
      state = "select";
    }
  } else if (state != "exiting") {
    state = "select";
  }

  if (pressed.justPressed(flx::Key::ANY)) textUpdate();

  MusicBeatState::update(elapsed);
}

void KeyBindMenu::addKey(const std::string& r) {
  std::vector<std::string> refused = refusedNames();
  // A key the keyboard has no name for could never be bound back.
  if (flx::Key::fromString(r) == flx::Key::NONE) refused.push_back(r);
  TRACE("refused: ", listText(refused));
  bindOrRefuse(r, refused);
}

// The order matters: the actions read their key names from the save slot, so the rows must be
// stored before the reload.
void KeyBindMenu::save() {
  writeRows();
  PlayerSettings::player1Controls().loadKeyBinds();
}

}  // namespace config
