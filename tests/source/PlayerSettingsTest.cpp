/*
 * Checks which inputs player 1's controls are bound to at start-up, in menus and during play.
 * Tests call init() first, then switch layouts with gameControls() or menuControls() and read the
 * bindings back from the live Controls object. One test instead sends SDL button events through
 * the harness and reads the resulting actions. Pads are connected under an SDL id such as 100, but
 * bindings are looked up by slot, which is 0 for the first pad.
 */
#include "PlayerSettings.h"

#include <SDL_events.h>
#include <gtest/gtest.h>

#include <vector>

#include "source/GameTest.h"
#include "config/Config.h"
#include "config/KeyBinds.h"
#include "flx/input/GamepadInputID.h"
#include "flx/input/KeyCode.h"

using Pad = flx::GamepadInputID;

namespace {

const Device kPad0(Device::Gamepad, 0);

class PlayerSettingsTest : public GameTest {
 protected:
  PlayerSettingsTest() { config::KeyBinds::keyCheck(); }

  // Dereferences player1, so it can be called only after PlayerSettings::init() has created the
  // player.
  Controls& controls() { return *PlayerSettings::player1->controls; }
  std::vector<int> buttons(Control control) { return controls().getInputsFor(control, kPad0); }
  // Counts bindings over all digital actions, whatever the slot, so a button bound to two controls
  // counts twice. It shows whether a layout was added or left alone without naming its buttons.
  std::size_t gamepadInputs() {
    std::size_t count = 0;
    for (const auto& action : controls().digitalActions()) {
      for (const auto& input : action->inputs()) count += input->device() == flx::InputDevice::GAMEPAD;
    }
    return count;
  }
  // Only queues the event; the controls see it at the next h.step(). pad is the SDL id given to
  // connect(), not the slot.
  void padButton(SDL_JoystickID pad, SDL_GameControllerButton button, bool down) {
    SDL_Event event{};
    event.type = down ? SDL_CONTROLLERBUTTONDOWN : SDL_CONTROLLERBUTTONUP;
    event.cbutton.which = pad;
    event.cbutton.button = static_cast<Uint8>(button);
    h.pushEvent(event);
  }
  void expectMenuLayout() {
    EXPECT_EQ(buttons(Control::ACCEPT), std::vector<int>{Pad::A});
    EXPECT_EQ(buttons(Control::BACK), std::vector<int>{Pad::B});
    // Vectors compare in order, so the D-pad must come before the stick. The outer parentheses
    // keep the macro from splitting the braced list at its comma.
    EXPECT_EQ(buttons(Control::UP), (std::vector<int>{Pad::DPAD_UP, Pad::LEFT_STICK_DIGITAL_UP}));
    EXPECT_EQ(buttons(Control::DOWN), (std::vector<int>{Pad::DPAD_DOWN, Pad::LEFT_STICK_DIGITAL_DOWN}));
    EXPECT_EQ(buttons(Control::LEFT), (std::vector<int>{Pad::DPAD_LEFT, Pad::LEFT_STICK_DIGITAL_LEFT}));
    EXPECT_EQ(buttons(Control::RIGHT), (std::vector<int>{Pad::DPAD_RIGHT, Pad::LEFT_STICK_DIGITAL_RIGHT}));
    EXPECT_EQ(buttons(Control::PAUSE), std::vector<int>{Pad::START});
    EXPECT_EQ(buttons(Control::RESET), std::vector<int>{Pad::BACK});
    EXPECT_EQ(buttons(Control::CHEAT), std::vector<int>{});
  }
};

}  // namespace

TEST_F(PlayerSettingsTest, StartUpWithoutAGamepadBindsOnlyTheKeyboard) {
  PlayerSettings::init();
  ASSERT_NE(PlayerSettings::player1, nullptr);
  EXPECT_EQ(PlayerSettings::player1->id, 0);
  EXPECT_EQ(controls().name, "player0");
  EXPECT_EQ(PlayerSettings::numPlayers, 1);
  EXPECT_EQ(controls().getInputsFor(Control::UP, Device::Keys), (std::vector<int>{flx::Key::W, flx::Key::UP}));
  EXPECT_EQ(controls().gamepadsAdded, std::vector<int>{});
  EXPECT_EQ(gamepadInputs(), 0u);

  const auto first = PlayerSettings::player1;
  PlayerSettings::init();
  EXPECT_EQ(PlayerSettings::player1, first) << "a second init keeps player 1";
  EXPECT_EQ(PlayerSettings::numPlayers, 1);
}

TEST_F(PlayerSettingsTest, StartUpWithAGamepadGivesItTheMenuLayoutOnce) {
  flx::G::gamepads().connect(100);
  PlayerSettings::init();
  EXPECT_EQ(controls().gamepadsAdded, std::vector<int>{0});
  expectMenuLayout();
}

TEST_F(PlayerSettingsTest, GameLayoutFollowsTheControllerScheme) {
  flx::G::gamepads().connect(100);
  PlayerSettings::init();
  struct Case {
    int scheme;
    std::vector<int> up, down, left, right;
  };
  const std::vector<int> up0{Pad::DPAD_UP, Pad::Y, Pad::RIGHT_SHOULDER};
  const std::vector<int> down0{Pad::DPAD_DOWN, Pad::A, Pad::LEFT_SHOULDER};
  const std::vector<int> left0{Pad::DPAD_LEFT, Pad::X, Pad::LEFT_TRIGGER};
  const std::vector<int> right0{Pad::DPAD_RIGHT, Pad::B, Pad::RIGHT_TRIGGER};
  // Schemes 0 to 2 are fixed layouts and 3 is the custom one, here with its default buttons. 4 and
  // -1 are out of range and fall back to the layout of scheme 0.
  const Case cases[] = {
      {0, up0, down0, left0, right0},
      {1,
       {Pad::X, Pad::Y, Pad::RIGHT_SHOULDER},
       {Pad::DPAD_UP, Pad::DPAD_RIGHT, Pad::LEFT_SHOULDER},
       {Pad::DPAD_LEFT, Pad::DPAD_DOWN, Pad::LEFT_TRIGGER},
       {Pad::A, Pad::B, Pad::RIGHT_TRIGGER}},
      {2,
       {Pad::RIGHT_SHOULDER, Pad::RIGHT_TRIGGER},
       {Pad::LEFT_SHOULDER, Pad::LEFT_TRIGGER},
       {Pad::DPAD_LEFT, Pad::DPAD_UP, Pad::DPAD_RIGHT, Pad::DPAD_DOWN},
       {Pad::A, Pad::B, Pad::X, Pad::Y}},
      {3, {Pad::Y}, {Pad::A}, {Pad::X}, {Pad::B}},
      {4, up0, down0, left0, right0},
      {-1, up0, down0, left0, right0},
  };
  for (const Case& c : cases) {
    // Nothing is unbound between rounds, so gameControls() itself has to remove the previous
    // layout. Going from scheme 2 to 3, a leftover RIGHT_SHOULDER on UP would fail the exact
    // comparison.
    config::Config::controllerScheme = c.scheme;
    PlayerSettings::gameControls();
    EXPECT_EQ(buttons(Control::UP), c.up) << c.scheme;
    EXPECT_EQ(buttons(Control::DOWN), c.down) << c.scheme;
    EXPECT_EQ(buttons(Control::LEFT), c.left) << c.scheme;
    EXPECT_EQ(buttons(Control::RIGHT), c.right) << c.scheme;
    EXPECT_EQ(buttons(Control::PAUSE), std::vector<int>{Pad::START}) << c.scheme;
    EXPECT_EQ(buttons(Control::RESET), std::vector<int>{Pad::BACK}) << c.scheme;
    // Menu actions have no pad button during play, which leaves A and B free for movement.
    for (Control none : {Control::ACCEPT, Control::BACK, Control::CHEAT}) {
      EXPECT_EQ(buttons(none), std::vector<int>{}) << c.scheme;
    }
    EXPECT_EQ(controls().gamepadsAdded, std::vector<int>{0}) << c.scheme << ": one layout at a time";
  }
}

TEST_F(PlayerSettingsTest, CustomLayoutReadsTheSavedButtonNamesInAnyCase) {
  flx::G::gamepads().connect(100);
  PlayerSettings::init();
  // The names must be saved before gameControls() applies the layout. An unknown name binds NONE
  // instead of the default X, while RIGHT, not set here, keeps its default B.
  data().set("upBindController", "start");
  data().set("downBindController", "Left_Shoulder");
  data().set("leftBindController", "NOT A BUTTON");
  config::Config::controllerScheme = 3;
  PlayerSettings::gameControls();
  EXPECT_EQ(buttons(Control::UP), std::vector<int>{Pad::START});
  EXPECT_EQ(buttons(Control::DOWN), std::vector<int>{Pad::LEFT_SHOULDER});
  EXPECT_EQ(buttons(Control::LEFT), std::vector<int>{Pad::NONE});
  EXPECT_EQ(buttons(Control::RIGHT), std::vector<int>{Pad::B});
}

TEST_F(PlayerSettingsTest, TheAButtonMovesDownDuringPlayAndAcceptsInMenus) {
  flx::G::gamepads().connect(100);
  PlayerSettings::init();
  // Returns DOWN_P and ACCEPT as seen in the step of the press. The release gets its own step, or
  // A would still be held at the next call and not count as newly pressed.
  auto pressA = [&] {
    padButton(100, SDL_CONTROLLER_BUTTON_A, true);
    h.step();
    const std::pair<bool, bool> seen{controls().DOWN_P(), controls().ACCEPT()};
    padButton(100, SDL_CONTROLLER_BUTTON_A, false);
    h.step();
    return seen;
  };
  EXPECT_EQ(pressA(), (std::pair{false, true}));
  PlayerSettings::gameControls();
  EXPECT_EQ(pressA(), (std::pair{true, false}));
  PlayerSettings::menuControls();
  EXPECT_EQ(pressA(), (std::pair{false, true}));
}

TEST_F(PlayerSettingsTest, LayoutsChangeOnlyWhileGamepadZeroIsThere) {
  PlayerSettings::init();
  // Plugged in after start-up: nothing until the next layout switch.
  flx::G::gamepads().connect(100);
  EXPECT_EQ(gamepadInputs(), 0u);
  PlayerSettings::gameControls();
  const std::size_t gameLayout = gamepadInputs();
  EXPECT_GT(gameLayout, 0u);

  // Unplugged: the bindings stay as they are.
  flx::G::gamepads().disconnect(100);
  PlayerSettings::menuControls();
  EXPECT_EQ(gamepadInputs(), gameLayout);

  // Pad 0 unplugged while another stays in slot 1: traced, not fatal.
  flx::G::gamepads().connect(100);
  flx::G::gamepads().connect(101);
  flx::G::gamepads().disconnect(100);
  // One pad is active, yet slot 0 is empty because 101 sits in slot 1. A count above zero
  // therefore doesn't mean that gamepad 0 exists.
  ASSERT_EQ(flx::G::gamepads().numActiveGamepads(), 1);
  h.clearTraces();
  EXPECT_NO_THROW(PlayerSettings::menuControls());
  EXPECT_NO_THROW(PlayerSettings::init());
  EXPECT_TRUE(h.hasTrace("Unexpected null gamepad. id:0"));
  EXPECT_EQ(gamepadInputs(), gameLayout);
  // ACCEPT has a button in the menu layout but none in play, so an empty list shows the game
  // layout is still in place.
  EXPECT_EQ(buttons(Control::ACCEPT), std::vector<int>{});
}
