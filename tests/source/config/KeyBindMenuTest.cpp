/*
 * Drives the keyboard and gamepad binding menus with simulated input and checks the rows, the
 * saved bindings and the way back to the settings menu. A test stores bindings, opens a menu,
 * moves to a row, presses ENTER to make the menu wait, and then sends the key or button to bind.
 * BindMenuTest holds the steps common to both menus, and the two derived fixtures fix the menu
 * type and the kind of input. Bindings must be stored before the menu opens, because it reads its
 * rows from the save data then.
 */
#include "config/KeyBindMenu.h"

#include <SDL_events.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Paths.h"
#include "PlayerSettings.h"
#include "config/ConfigMenu.h"
#include "config/KeyBindMenuController.h"
#include "config/KeyBinds.h"
#include "flx/sound/SoundFrontEnd.h"
#include "flx/input/GamepadInputID.h"
#include "flx/input/GamepadManager.h"
#include "flx/input/KeyCode.h"
#include "source/config/OptionsTest.h"

namespace config {
namespace {

using flx::Key;
using Pad = flx::GamepadInputID;
using Keys = std::vector<std::string>;

// Events have to carry the id that was connected; kPad + 1 serves as a second gamepad.
constexpr SDL_JoystickID kPad = 100;

class BindMenuTest : public OptionsTest {
 protected:
  // Only queues the event, and a later step delivers it. Several calls before one step therefore
  // land in the same frame.
  void padButton(SDL_GameControllerButton button, bool down, SDL_JoystickID pad = kPad) {
    SDL_Event event{};
    event.type = down ? SDL_CONTROLLERBUTTONDOWN : SDL_CONTROLLERBUTTONUP;
    event.cbutton.which = pad;
    event.cbutton.button = static_cast<Uint8>(button);
    h.pushEvent(event);
  }
  // Press and release get a step each, so the menu sees the button go down and it is up again
  // before the next press.
  void pressPad(SDL_GameControllerButton button, SDL_JoystickID pad = kPad) {
    padButton(button, true, pad);
    h.step();
    padButton(button, false, pad);
    h.step();
  }
  // SDL reports triggers as axes, not buttons. 32767 is the top of the axis range, and no event
  // brings it back, so the trigger stays held for the rest of the test.
  void holdLeftTrigger() {
    SDL_Event event{};
    event.type = SDL_CONTROLLERAXISMOTION;
    event.caxis.which = kPad;
    event.caxis.axis = SDL_CONTROLLER_AXIS_TRIGGERLEFT;
    event.caxis.value = 32767;
    h.pushEvent(event);
    h.step();
  }
  // True during a fade as well, since any alpha above zero counts.
  bool warningShown(const BindMenu& menu) const { return menu.keyWarning->alpha() > 0; }

  // Enters a fresh menu and also keeps it in shown under its base type, so that select and bind
  // work for either menu.
  template <typename Menu>
  std::shared_ptr<Menu> open() {
    auto menu = enter(std::make_shared<Menu>());
    shown = menu;
    return menu;
  }
  // Moves down until the row matches, relying on the selection wrapping. The row must exist in the
  // open menu, because nothing else ends the loop.
  void select(int row) {
    while (shown->curSelected != row) press(Key::DOWN);
  }
  /// ENTER on the selected row, then `pressWaited` while the menu waits.
  void bind(const std::function<void()>& pressWaited) {
    press(Key::ENTER);
    // A fatal failure returns from this helper only; the calling test runs on.
    ASSERT_EQ(shown->state, "waiting");
    pressWaited();
  }

  std::shared_ptr<BindMenu> shown;

  /// The settings menu's music, quieter than the settings menu starts it.
  void playMenuMusic() { flx::G::sound().playMusic(Paths::music("configurator"), 0.3); }
  /// The settings menu came back without starting its music again.
  void expectMenuMusicGoesOn() {
    // The music was started at 0.3, below the volume the settings menu uses, so a value under 0.5
    // means that the same music is still running.
    EXPECT_LT(flx::G::sound().music->volume(), 0.5);
    EXPECT_TRUE(flx::G::sound().music->playing());
    EXPECT_TRUE(ConfigMenu::startSong) << "armed again";
  }
};

// ---- The keyboard menu ----------------------------------------------------

class KeyBindMenuTest : public BindMenuTest {
 protected:
  // Hides the base template and keeps the menu under its own type, which gives the tests its keys,
  // state and text.
  std::shared_ptr<KeyBindMenu> open() { return menu = BindMenuTest::open<KeyBindMenu>(); }
  void bind(int key) {
    // The qualified name is needed, since this overload hides the base version.
    BindMenuTest::bind([&] { press(key); });
  }

  std::shared_ptr<KeyBindMenu> menu;
};

TEST_F(KeyBindMenuTest, TheListShowsEachDirectionWithItsKeyAndTheSelectionWraps) {
  open();
  EXPECT_EQ(menu->keyTextDisplay->text(),
            "\n\nLEFT: A + LEFT ARROW\nDOWN: S + DOWN ARROW\nUP: W + UP ARROW\nRIGHT: D + RIGHT ARROW\nRESET: R\n");
  // Row 0 wraps up to row 4, the RESET row, and back down to row 0.
  press(Key::UP);
  EXPECT_EQ(menu->curSelected, 4);
  press(Key::DOWN);
  EXPECT_EQ(menu->curSelected, 0);
}

TEST_F(KeyBindMenuTest, BindingSwappingAndRefusing) {
  struct Case {
    const char* name;
    Keys saved;  // left, down, up, right, reset
    int row;
    int key;
    Keys after;
    bool refused;
  };
  const Keys defaults{"A", "S", "W", "D", "R"};
  // The rules in numbers: row 1 holds S and takes A from row 0, so the two swap to S, A. ENTER
  // pressed while waiting on row 1 turns a saved Q into the default S. Row 0 holding LEFT cannot
  // take S, because the swap would hand LEFT to the DOWN row.
  const Case cases[] = {
      {"a free key", defaults, 0, Key::Q, {"Q", "S", "W", "D", "R"}, false},
      {"the row's own key", defaults, 0, Key::A, defaults, false},
      {"the row's own arrow", defaults, 0, Key::LEFT, {"LEFT", "S", "W", "D", "R"}, false},
      {"another direction's arrow", defaults, 1, Key::LEFT, defaults, true},
      {"an arrow on RESET", defaults, 4, Key::UP, defaults, true},
      {"another row's key swaps", defaults, 1, Key::A, {"S", "A", "W", "D", "R"}, false},
      {"RESET swaps with a direction", defaults, 4, Key::D, {"A", "S", "W", "R", "D"}, false},
      {"a menu key", defaults, 2, Key::SPACE, defaults, true},
      {"ENTER stands for the default", {"A", "Q", "W", "D", "R"}, 1, Key::ENTER, defaults, false},
      // A swap may not carry an arrow name away from its own direction.
      {"an arrow held by its own row", {"LEFT", "S", "W", "D", "R"}, 1, Key::LEFT, {"LEFT", "S", "W", "D", "R"}, true},
      {"an arrow onto RESET by a swap", {"LEFT", "S", "W", "D", "R"}, 4, Key::LEFT, {"LEFT", "S", "W", "D", "R"}, true},
      {"an arrow out of its row by a swap", {"LEFT", "S", "W", "D", "R"}, 0, Key::S, {"LEFT", "S", "W", "D", "R"},
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Same order as the menu's rows, so index i means the same row in saved, keys and after.
    const char* saveKeys[] = {"leftBind", "downBind", "upBind", "rightBind", "killBind"};
    for (std::size_t i = 0; i < 5; ++i) data().set(saveKeys[i], c.saved[i]);
    open();
    select(c.row);
    bind(c.key);
    EXPECT_EQ(menu->state, "select");
    EXPECT_EQ(menu->keys, c.after);
    EXPECT_EQ(warningShown(*menu), c.refused);
    // Refused presses are covered too: the menu flushes the unchanged keys. In the fourth case the
    // flushed LEFT of the case before must have turned back into A.
    for (std::size_t i = 0; i < 5; ++i) EXPECT_EQ(flushedData().get(saveKeys[i]), c.after[i]) << saveKeys[i];
  }
}

TEST_F(KeyBindMenuTest, ABoundKeyPlaysItsLaneAtOnce) {
  open();
  bind(Key::Q);
  // 23 is the length of the expected first row, including both leading line breaks and the closing
  // one.
  EXPECT_EQ(menu->keyTextDisplay->text().substr(0, 23), "\n\nLEFT: Q + LEFT ARROW\n");
  h.pressFlxKey(Key::Q);
  h.step();
  EXPECT_TRUE(PlayerSettings::player1Controls().LEFT_P());
  // Q has to be up before A goes down; otherwise the held Q would keep LEFT true and hide whether
  // A is still bound.
  h.releaseFlxKey(Key::Q);
  h.pressFlxKey(Key::A);
  h.step();
  EXPECT_FALSE(PlayerSettings::player1Controls().LEFT());
}

TEST_F(KeyBindMenuTest, EscapeWhileWaitingKeepsTheOldKeyAndSavesNothing) {
  open();
  press(Key::ENTER);
  // The row shows a placeholder while waiting, so cancelling has to put the old key back.
  EXPECT_EQ(menu->keys[0], "?");
  press(Key::ESCAPE);
  EXPECT_EQ(menu->state, "select");
  EXPECT_EQ(menu->keys[0], "A");
  // Null means that nothing was flushed: neither opening the menu nor cancelling saves.
  EXPECT_TRUE(flushedData().isNull());
  // The waiting state used up this ESCAPE, so it did not also close the menu.
  EXPECT_EQ(flx::G::state(), menu);
}

TEST_F(KeyBindMenuTest, LeavingSavesAndReturnsToTheSettingsMenuWithItsMusicGoingOn) {
  struct Case {
    const char* name;
    bool withPad;
    Keys saved;
  };
  const Case cases[] = {
      {"ESCAPE", false, {"Q", "S", "W", "D", "R"}},
      {"BACKSPACE resets", false, {"A", "S", "W", "D", "R"}},
      {"a gamepad button", true, {"Q", "S", "W", "D", "R"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Undoes the Q that the previous case left in the save data, as later cases start from it.
    data().set("leftBind", "A");
    flx::G::gamepads().connect(kPad);
    // Must start before the menu opens, so that the check after leaving can tell this music from a
    // restarted one.
    playMenuMusic();
    open();
    bind(Key::Q);
    if (c.withPad) {
      pressPad(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
    } else {
      press(std::string(c.name) == "ESCAPE" ? Key::ESCAPE : Key::BACKSPACE);
    }
    EXPECT_TRUE(stateAs<ConfigMenu>());
    expectMenuMusicGoesOn();
    // Q survives ESCAPE and the gamepad button, while BACKSPACE brings back the default A.
    EXPECT_EQ(flushedData().get("leftBind"), c.saved[0]);
    flx::G::gamepads().disconnect(kPad);
  }
}

TEST_F(KeyBindMenuTest, ARefusalShowsTheWarningForTwoSecondsAfterTheLastOne) {
  open();
  select(1);
  bind(Key::LEFT);
  h.stepFor(1);
  bind(Key::SPACE);
  // 2.9 seconds after the first refusal but 1.9 after the second, so full alpha shows that the
  // second one restarted the wait. Another 0.6 seconds, 2.5 in all, also covers the fade.
  h.stepFor(1.9);
  EXPECT_DOUBLE_EQ(menu->keyWarning->alpha(), 1);
  h.stepFor(0.6);
  EXPECT_DOUBLE_EQ(menu->keyWarning->alpha(), 0);
}

TEST_F(KeyBindMenuTest, AKeyWithoutANameIsRefused) {
  open();
  // addKey is called without the waiting state, so the test supplies the old key that a refusal
  // puts back.
  menu->tempKey = menu->keys[0];
  menu->addKey("null");
  EXPECT_EQ(menu->keys[0], "A");
  EXPECT_TRUE(warningShown(*menu));
}

TEST_F(KeyBindMenuTest, DamagedSavedBindsReadAsTheirDefaults) {
  data().set("leftBind", 5);
  data().set("downBind", rt::Value());
  data().set("upBind", "NOKEY");
  open();
  EXPECT_EQ(menu->keys[0], "A");
  EXPECT_EQ(menu->keys[1], "S");
  // Any text is accepted as a saved name, even one that is no key; only the number and the null
  // above fall back to defaults.
  EXPECT_EQ(menu->keys[2], "NOKEY") << "shown as saved; binding it again is refused";
  press(Key::ESCAPE);
  // Leaving writes the rows as shown, so the damaged 5 is replaced in the save data as well.
  EXPECT_EQ(flushedData().get("leftBind"), "A");
}

TEST_F(KeyBindMenuTest, KeysAreIgnoredOnceLeaving) {
  // With transitions running, the menu still receives input after ESCAPE, which makes the exiting
  // state observable.
  useDefaultTransitions();
  open();
  press(Key::ESCAPE);
  EXPECT_EQ(menu->state, "exiting");
  press(Key::ENTER);
  press(Key::DOWN);
  // ENTER would otherwise have switched to waiting, and DOWN would have moved to row 1.
  EXPECT_EQ(menu->state, "exiting");
  EXPECT_EQ(menu->curSelected, 0);
}

// ---- The gamepad menu -----------------------------------------------------

class KeyBindMenuControllerTest : public BindMenuTest {
 protected:
  KeyBindMenuControllerTest() { flx::G::gamepads().connect(kPad); }

  std::shared_ptr<KeyBindMenuController> open() { return menu = BindMenuTest::open<KeyBindMenuController>(); }
  void bind(SDL_GameControllerButton button) {
    BindMenuTest::bind([&] { pressPad(button); });
  }

  std::shared_ptr<KeyBindMenuController> menu;
};

TEST_F(KeyBindMenuControllerTest, TheListShowsEachDirectionWithItsButtonAndTheSelectionWraps) {
  open();
  EXPECT_EQ(menu->keyTextDisplay->text(),
            "\n\nLEFT: X + LEFT ARROW\nDOWN: A + DOWN ARROW\nUP: Y + UP ARROW\nRIGHT: B + RIGHT ARROW\n");
  press(Key::UP);
  // Four rows here, with no RESET row, so going up from row 0 ends at row 3.
  EXPECT_EQ(menu->curSelected, 3);
  press(Key::DOWN);
  EXPECT_EQ(menu->curSelected, 0);

  std::vector<int> allowed;
  for (int id = 0; id <= 41; ++id) {
    // Leaves 0 to 18 and 30 to 41, 31 ids in ascending order; the comparison below depends on that
    // order.
    if (id < 19 || id > 29) allowed.push_back(id);
  }
  EXPECT_EQ(menu->allowedKeys, allowed);
}

TEST_F(KeyBindMenuControllerTest, BindingSwappingAndRefusing) {
  struct Case {
    const char* name;
    int row;
    SDL_GameControllerButton button;
    Keys after;
    bool refused;
  };
  const Case cases[] = {
      {"a free button", 0, SDL_CONTROLLER_BUTTON_DPAD_LEFT, {"DPAD_LEFT", "A", "Y", "B"}, false},
      {"another row's button swaps", 1, SDL_CONTROLLER_BUTTON_X, {"A", "X", "Y", "B"}, false},
      {"START", 2, SDL_CONTROLLER_BUTTON_START, {"X", "A", "Y", "B"}, true},
      {"BACK", 3, SDL_CONTROLLER_BUTTON_BACK, {"X", "A", "Y", "B"}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The previous case saved its buttons, so the defaults go back before the next menu reads
    // them.
    config::KeyBinds::resetBinds();
    open();
    select(c.row);
    bind(c.button);
    EXPECT_EQ(menu->state, "select");
    EXPECT_EQ(menu->keys, c.after);
    EXPECT_EQ(warningShown(*menu), c.refused);
    EXPECT_EQ(flushedData().get("leftBindController"), c.after[0]);
    EXPECT_EQ(flushedData().get("downBindController"), c.after[1]);
  }
}

TEST_F(KeyBindMenuControllerTest, PauseAndResetComeFirstWhileWaiting) {
  open();
  press(Key::ENTER);
  press(Key::ESCAPE);  // pause: the old button stays
  EXPECT_EQ(menu->state, "select");
  EXPECT_EQ(menu->keys[0], "X");

  // Row 0 already holds its default X, so a different name is planted to make the reset visible.
  menu->keys[0] = "DPAD_UP";
  press(Key::ENTER);
  press(Key::R);  // reset: the row's default
  EXPECT_EQ(menu->keys[0], "X");
  EXPECT_EQ(flushedData().get("leftBindController"), "X");
}

TEST_F(KeyBindMenuControllerTest, AButtonWithoutANameBecomesTheHeldTriggerOrIsRefused) {
  open();
  menu->tempKey = menu->keys[0];
  // With no trigger held, a button without a name counts as START, which this menu refuses.
  menu->addKey(std::nullopt);
  EXPECT_EQ(menu->keys[0], "X");
  EXPECT_TRUE(warningShown(*menu)) << "taken as START";

  holdLeftTrigger();
  menu->tempKey = menu->keys[0];
  // The same call now finds the left trigger held and binds that instead.
  menu->addKey(std::nullopt);
  EXPECT_EQ(menu->keys[0], "LEFT_TRIGGER");
}

TEST_F(KeyBindMenuControllerTest, TwoGamepadsPressingTogetherBindOneButton) {
  flx::G::gamepads().connect(kPad + 1);
  open();
  press(Key::ENTER);
  // Both presses are queued before a single step, so the menu meets them in one frame and has to
  // settle on one.
  padButton(SDL_CONTROLLER_BUTTON_DPAD_UP, true);
  padButton(SDL_CONTROLLER_BUTTON_Y, true, kPad + 1);
  h.step();
  EXPECT_EQ(menu->state, "select");
  EXPECT_EQ(menu->keys[0], "Y") << "the pad that sent last";
}

TEST_F(KeyBindMenuControllerTest, ButtonsAreShownWithBlanksAndShortStickNames) {
  const std::pair<const char*, const char*> cases[] = {
      {"A", "A"},
      {"DPAD_LEFT", "DPAD LEFT"},
      {"LEFT_STICK_DIGITAL_UP", "LEFT STICK UP"},
      {"RIGHT_STICK_DIGITAL_LEFT", "RIGHT STICK LEFT"},
      {"LEFT_TRIGGER", "LEFT TRIGGER"},
  };
  // Underscores become blanks and the DIGITAL part is dropped, as in LEFT_STICK_DIGITAL_UP shown
  // as LEFT STICK UP.
  for (const auto& [name, shown] : cases) EXPECT_EQ(KeyBindMenuController::buttonDisplayName(name), shown);

  data().set("leftBindController", "RIGHT_STICK_DIGITAL_LEFT");
  open();
  const std::string firstLine = "\n\nLEFT: RIGHT STICK LEFT + LEFT ARROW\n";
  EXPECT_EQ(menu->keyTextDisplay->text().substr(0, firstLine.size()), firstLine);
  press(Key::ESCAPE);
  // The shortened name is for display only. The full name goes back into the save data, as the
  // short form would not match a button name.
  EXPECT_EQ(flushedData().get("leftBindController"), "RIGHT_STICK_DIGITAL_LEFT");
}

TEST_F(KeyBindMenuControllerTest, LeavingAndResettingSaveAndReturnToTheSettingsMenu) {
  // The second round starts from the DPAD_LEFT saved by the first, so the flushed X can only come
  // from the reset on R.
  const std::pair<int, const char*> cases[] = {{Key::ESCAPE, "DPAD_LEFT"}, {Key::R, "X"}};
  for (const auto& [key, left] : cases) {
    SCOPED_TRACE(left);
    playMenuMusic();
    open();
    bind(SDL_CONTROLLER_BUTTON_DPAD_LEFT);
    press(key);
    EXPECT_TRUE(stateAs<ConfigMenu>());
    expectMenuMusicGoesOn();
    EXPECT_EQ(flushedData().get("leftBindController"), left);
  }
}

}  // namespace
}  // namespace config
