/*
 * Checks how Controls binds keys and gamepad buttons to its actions and what those actions answer
 * frame by frame. A control such as UP stands for three actions (held, just pressed, just
 * released), so one binding adds three inputs, while controls such as ACCEPT have a single action.
 * Key names are read from the save data when a Controls is built, so tests change the data first
 * and construct afterwards. Answers change only when the harness steps a frame.
 */
#include "Controls.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "source/GameTest.h"
#include "config/KeyBinds.h"
#include "flx/input/ActionManager.h"
#include "flx/core/Engine.h"
#include "flx/core/G.h"
#include "flx/input/GamepadInputID.h"
#include "flx/input/KeyCode.h"
#include "rt/Error.h"

using flx::Key;
using Pad = flx::GamepadInputID;

namespace {

class ControlsTest : public GameTest {
 protected:
  // Runs before each test body, so a name that a test sets itself replaces what this put in the
  // save data.
  ControlsTest() { config::KeyBinds::keyCheck(); }

  // The held, just-pressed and just-released answers of a direction.
  struct Up {
    bool held, pressed, released;
    bool operator==(const Up&) const = default;
  };
  Up up(const Controls& c) { return {c.UP(), c.UP_P(), c.UP_R()}; }

  // Counts per action, over all gamepads: a button on a direction counts three times and one on
  // ACCEPT once. Each comparison adds 0 or 1.
  std::size_t gamepadInputs(const Controls& c) {
    std::size_t count = 0;
    for (const auto& action : c.digitalActions()) {
      for (const auto& input : action->inputs()) count += input->device() == flx::InputDevice::GAMEPAD;
    }
    return count;
  }
  std::size_t inputCount(const Controls& c) {
    std::size_t count = 0;
    for (const auto& action : c.digitalActions()) count += action->inputs().size();
    return count;
  }
};

const Device kPad0(Device::Gamepad, 0);

}  // namespace

TEST_F(ControlsTest, KeyboardIsBoundFromTheSavedNamesPlusTheFixedKeys) {
  Controls controls("player0");
  // The order matters to getInputsFor: the key from the saved name comes first and the fixed key
  // after it. RESET has only a saved key, and CHEAT has none.
  const std::pair<Control, std::vector<int>> expected[] = {
      {Control::UP, {Key::W, Key::UP}},          {Control::DOWN, {Key::S, Key::DOWN}},
      {Control::LEFT, {Key::A, Key::LEFT}},      {Control::RIGHT, {Key::D, Key::RIGHT}},
      {Control::ACCEPT, {Key::SPACE, Key::ENTER}}, {Control::BACK, {Key::BACKSPACE, Key::ESCAPE}},
      {Control::PAUSE, {Key::ENTER, Key::ESCAPE}}, {Control::RESET, {Key::R}},
      {Control::CHEAT, {}},
  };
  for (const auto& [control, keys] : expected) {
    EXPECT_EQ(controls.getInputsFor(control, Device::Keys), keys) << static_cast<int>(control);
  }
  // Each direction key drives its three actions.
  EXPECT_EQ(controls._upP->inputs().size(), 2u);
  EXPECT_EQ(controls._upR->inputs().size(), 2u);
  // Four directions with three actions each, plus accept, back, pause, reset and cheat: 12 + 5 =
  // 17.
  EXPECT_EQ(controls.byName.size(), 17u);
  EXPECT_EQ(controls.digitalActions().front(), controls._up);
  EXPECT_EQ(controls.digitalActions().back(), controls._cheat);
  EXPECT_EQ(controls.gamepadsAdded, std::vector<int>{});
}

TEST_F(ControlsTest, SavedNamesAreReadInAnyCaseAndUnknownNamesBindNothingThatExists) {
  data().set("upBind", "i");
  data().set("downBind", "UP");
  data().set("killBind", "NOT A KEY");
  Controls controls("player0");
  EXPECT_EQ(controls.getInputsFor(Control::UP, Device::Keys), (std::vector<int>{Key::I, Key::UP}));
  EXPECT_EQ(controls.getInputsFor(Control::DOWN, Device::Keys), (std::vector<int>{Key::UP, Key::DOWN}));
  // The unknown name still leaves one input in the list, bound to NONE, so the list is not empty.
  EXPECT_EQ(controls.getInputsFor(Control::RESET, Device::Keys), (std::vector<int>{Key::NONE}));
}

TEST_F(ControlsTest, HeldIncludesTheFirstFramePressOnlyTheFirstReleaseOnlyTheLast) {
  // A saved name that repeats a fixed key binds it twice, which behaves as once.
  for (const auto& [saved, key] : {std::pair{"W", Key::W}, {"UP", Key::UP}}) {
    // Has to come before the constructor, which reads the name. The object built in this pass
    // keeps its keys whatever is saved later.
    data().set("upBind", saved);
    Controls controls("player0");
    h.pressFlxKey(key);
    h.step();
    EXPECT_EQ(up(controls), (Up{true, true, false})) << saved;
    h.step();
    EXPECT_EQ(up(controls), (Up{true, false, false})) << saved;
    h.releaseFlxKey(key);
    h.step();
    EXPECT_EQ(up(controls), (Up{false, false, true})) << saved;
    h.step();
    EXPECT_EQ(up(controls), (Up{false, false, false})) << saved;
  }
}

TEST_F(ControlsTest, SharedKeysDriveSeveralControlsInTheSameFrame) {
  Controls controls("player0");
  struct Case {
    int key;
    bool accept, back, pause, reset, cheat;
  };
  const Case cases[] = {{Key::ENTER, true, false, true, false, false},
                        {Key::ESCAPE, false, true, true, false, false},
                        {Key::SPACE, true, false, false, false, false},
                        {Key::BACKSPACE, false, true, false, false, false},
                        {Key::R, false, false, false, true, false}};
  for (const Case& c : cases) {
    h.pressFlxKey(c.key);
    h.step();
    EXPECT_EQ(controls.ACCEPT(), c.accept) << c.key;
    EXPECT_EQ(controls.BACK(), c.back) << c.key;
    EXPECT_EQ(controls.PAUSE(), c.pause) << c.key;
    EXPECT_EQ(controls.RESET(), c.reset) << c.key;
    EXPECT_EQ(controls.CHEAT(), c.cheat) << c.key;
    EXPECT_EQ(controls.checkByName("accept"), c.accept) << c.key;
    // The release needs its own frame, or the next case would start with this key still held or
    // just released.
    h.releaseFlxKey(c.key);
    h.step();
  }
  // An unknown name simply answers false here, while getDialogueNameFromToken throws for one.
  EXPECT_FALSE(controls.checkByName("no such action"));
}

TEST_F(ControlsTest, RebuildingTheKeyboardDropsExtraKeysAndKeepsGamepadButtons) {
  Controls controls("player0");
  controls.bindKeys(Control::CHEAT, {Key::SEVEN});
  controls.bindButtons(Control::CHEAT, 0, {Pad::GUIDE});
  controls.replaceBinding(Control::UP, Device::Keys, Key::I, std::nullopt);
  controls.keyboardScheme = KeyboardScheme::Solo;
  const std::size_t bound = inputCount(controls);

  for (KeyboardScheme scheme : {KeyboardScheme(KeyboardScheme::Duo, true), KeyboardScheme(KeyboardScheme::Duo, false),
                                KeyboardScheme(KeyboardScheme::None), KeyboardScheme(KeyboardScheme::Custom),
                                KeyboardScheme(KeyboardScheme::Solo)}) {
    // Whatever scheme is asked for, the same saved and fixed keys come back and the recorded
    // scheme stays Solo. Later passes find the extra keys already gone, so the count stays at
    // bound - 4.
    controls.setKeyboardScheme(scheme, true);
    EXPECT_EQ(controls.getInputsFor(Control::CHEAT, Device::Keys), std::vector<int>{});
    EXPECT_EQ(controls.getInputsFor(Control::UP, Device::Keys), (std::vector<int>{Key::W, Key::UP}));
    EXPECT_EQ(controls.getInputsFor(Control::CHEAT, kPad0), std::vector<int>{Pad::GUIDE});
    EXPECT_EQ(controls.keyboardScheme, KeyboardScheme(KeyboardScheme::Solo));
    EXPECT_EQ(inputCount(controls), bound - 4) << "the seven key and the three extra up inputs went";
  }
  // Removing the keyboard as a device does not leave the controls without keys: the standard ones
  // are still bound.
  controls.removeDevice(Device::Keys);
  EXPECT_EQ(controls.getInputsFor(Control::ACCEPT, Device::Keys), (std::vector<int>{Key::SPACE, Key::ENTER}));
}

TEST_F(ControlsTest, ReplaceBindingUnbindsThenBindsOnAllActionsOfTheControl) {
  Controls controls("player0");
  // The third argument is the input to add and the fourth the one to remove. Naming the same key
  // twice changes nothing, so J is not even added, and neither does naming none.
  controls.replaceBinding(Control::LEFT, Device::Keys, Key::J, Key::J);
  controls.replaceBinding(Control::LEFT, Device::Keys, std::nullopt, std::nullopt);
  EXPECT_EQ(controls.getInputsFor(Control::LEFT, Device::Keys), (std::vector<int>{Key::A, Key::LEFT}));

  controls.replaceBinding(Control::LEFT, Device::Keys, std::nullopt, Key::A);
  for (const auto& action : {controls._left, controls._leftP, controls._leftR}) {
    ASSERT_EQ(action->inputs().size(), 1u) << action->name;
    EXPECT_EQ(action->inputs()[0]->inputID(), Key::LEFT) << action->name;
  }
  controls.replaceBinding(Control::LEFT, Device::Keys, Key::J, Key::LEFT);
  EXPECT_EQ(controls.getInputsFor(Control::LEFT, Device::Keys), std::vector<int>{Key::J});

  controls.replaceBinding(Control::CHEAT, kPad0, Pad::X, std::nullopt);
  EXPECT_EQ(controls.getInputsFor(Control::CHEAT, kPad0), std::vector<int>{Pad::X});
  controls.replaceBinding(Control::CHEAT, kPad0, Pad::Y, Pad::X);
  EXPECT_EQ(controls.getInputsFor(Control::CHEAT, kPad0), std::vector<int>{Pad::Y});
}

TEST_F(ControlsTest, GamepadRecordsAndRemoval) {
  Controls controls("player0");
  // The default gamepad is only recorded by its id; no button is bound.
  controls.addDefaultGamepad(0);
  EXPECT_EQ(controls.gamepadsAdded, std::vector<int>{0});
  EXPECT_EQ(gamepadInputs(controls), 0u);

  controls.addGamepad(1, {{Control::ACCEPT, {Pad::A}}, {Control::UP, {Pad::DPAD_UP}}});
  controls.addGamepad(2, {{Control::ACCEPT, {Pad::B}}});
  EXPECT_EQ(controls.gamepadsAdded, (std::vector<int>{0, 1, 2}));
  // Gamepad 1 brings one input for ACCEPT and three for UP, gamepad 2 one for ACCEPT: 1 + 3 + 1 =
  // 5.
  EXPECT_EQ(gamepadInputs(controls), 5u);

  controls.removeGamepad();
  EXPECT_EQ(gamepadInputs(controls), 0u) << "without an id every gamepad's inputs go";
  EXPECT_EQ(controls.gamepadsAdded, (std::vector<int>{0, 1, 2}));

  // The record of 1 survived the removal above, so adding it again makes the list 0, 1, 2, 1.
  // Removing the device then takes out the first 1 and leaves 0, 2, 1.
  controls.addGamepad(1, {{Control::BACK, {Pad::B}}});
  controls.removeDevice(Device(Device::Gamepad, 1));
  EXPECT_EQ(controls.gamepadsAdded, (std::vector<int>{0, 2, 1})) << "one record of the id goes";
  EXPECT_EQ(gamepadInputs(controls), 0u);
}

TEST_F(ControlsTest, DialogueNameIsTheFirstInputOfTheAction) {
  Controls controls("player0");
  EXPECT_EQ(Controls::getDialogueName(controls._accept), "[SPACE]");
  EXPECT_EQ(controls.getDialogueNameFromToken("accept"), "[SPACE]");
  EXPECT_EQ(controls.getDialogueNameFromToken("Reset"), "[R]");
  EXPECT_THROW(controls.getDialogueNameFromToken("jump"), rt::Error);
  EXPECT_EQ(Controls::getDialogueName(controls._cheat), "");

  controls.setMenuControls(0);
  // Rebuilding drops the keys and appends them again, which moves them behind the buttons. The
  // first input is then the A button instead of the space key.
  controls.loadKeyBinds();
  EXPECT_EQ(Controls::getDialogueName(controls._accept), "(A)") << "keys stand behind the buttons after a rebuild";
  // An id that has no name is still bound, and shows as "(null)" rather than throwing.
  controls.bindButtons(Control::CHEAT, 0, {Pad::TILT_PITCH + 100});
  EXPECT_EQ(Controls::getDialogueName(controls._cheat), "(null)");
}

TEST_F(ControlsTest, CopyingSharesTheInputObjectsAndMergesRecords) {
  Controls mine("player0");
  Controls theirs("player1");
  // The keyboard goes first because copied inputs join those already there; with its own keys
  // left, the lists below would not match.
  mine.removeKeyboard();
  mine.gamepadsAdded = {3};
  theirs.addGamepad(3, {{Control::ACCEPT, {Pad::A}}});
  theirs.addGamepad(4, {{Control::BACK, {Pad::B}}});
  theirs.keyboardScheme = KeyboardScheme::Solo;

  mine.copyFrom(theirs);
  // The 3 that both sides had recorded appears once.
  EXPECT_EQ(mine.gamepadsAdded, (std::vector<int>{3, 4}));
  EXPECT_EQ(mine._accept->inputs(), theirs._accept->inputs());
  EXPECT_EQ(mine._upR->inputs(), theirs._upR->inputs());
  EXPECT_EQ(mine.keyboardScheme, KeyboardScheme(KeyboardScheme::Solo));

  Controls keysOnly("player2");
  keysOnly.removeKeyboard();
  keysOnly.keyboardScheme = KeyboardScheme(KeyboardScheme::Duo, true);
  theirs.copyTo(keysOnly, Device::Keys);
  EXPECT_EQ(keysOnly.getInputsFor(Control::ACCEPT, Device::Keys), (std::vector<int>{Key::SPACE, Key::ENTER}));
  EXPECT_EQ(gamepadInputs(keysOnly), 0u);
  // This target already had a scheme of its own, Duo, so it ends as Custom instead of taking over
  // Solo as the full copy did.
  EXPECT_EQ(keysOnly.keyboardScheme, KeyboardScheme(KeyboardScheme::Custom));

  Controls padOnly("player3");
  padOnly.copyFrom(theirs, Device(Device::Gamepad, 4));
  EXPECT_EQ(padOnly.gamepadsAdded, std::vector<int>{4});
  EXPECT_EQ(padOnly.getInputsFor(Control::BACK, Device(Device::Gamepad, 4)), std::vector<int>{Pad::B});
  EXPECT_EQ(padOnly.getInputsFor(Control::ACCEPT, Device(Device::Gamepad, 3)), std::vector<int>{});
}

TEST_F(ControlsTest, InitGivesTheEngineOneActionManagerThatTheControlsDoNotNeed) {
  Controls controls("player0");
  flx::Engine& engine = flx::G::engine();
  // Building a Controls does not create the manager; only init() does.
  EXPECT_EQ(engine.findService<flx::ActionManager>(), nullptr);
  Controls::init();
  const flx::ActionManager* manager = engine.findService<flx::ActionManager>();
  ASSERT_NE(manager, nullptr);
  Controls::init();
  EXPECT_EQ(engine.findService<flx::ActionManager>(), manager) << "a second init keeps the first manager";
  EXPECT_TRUE(manager->sets().empty());
  h.pressFlxKey(Key::UP);
  h.step();
  EXPECT_EQ(up(controls), (Up{true, true, false})) << "the actions read as without a manager";
}
