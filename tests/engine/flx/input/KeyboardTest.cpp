/*
 * Turns lists of SDL key events into the state a key shows during a step, and checks the
 * keyboard's queries and its tables of names and codes. The harness queues events and a step
 * consumes them, so a test pushes, steps and then reads. Events that fall between the same two
 * steps are folded into one state, and much of the first test is about which one wins.
 */
#include "flx/input/Keyboard.h"

#include <SDL_events.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "flx/core/G.h"
#include "flx/core/State.h"
#include "testkit/Harness.h"

using flx::InputState;
using flx::Key;

namespace {

// One event between two steps: a key going down ('+'), up ('-'), or an OS
// repeat ('r').
struct KeyEvent {
  char kind;
  SDL_Keycode key;
};

// A repeat is sent as a key-down with the repeat flag set, the way SDL reports a held key.
SDL_Event keyEvent(KeyEvent e) {
  SDL_Event event{};
  event.type = e.kind == '-' ? SDL_KEYUP : SDL_KEYDOWN;
  event.key.repeat = e.kind == 'r' ? 1 : 0;
  event.key.keysym.sym = e.key;
  return event;
}

}  // namespace

TEST(Keyboard, EventSequencesBecomePerStepStates) {
  using Step = std::vector<KeyEvent>;
  struct Case {
    const char* name;
    int key;
    std::vector<Step> steps;  // the events before each step
    std::vector<InputState> expected;  // the key's state during each step
  };
  const auto JP = InputState::JUST_PRESSED, P = InputState::PRESSED, JR = InputState::JUST_RELEASED,
             R = InputState::RELEASED;
  // Two rules decide the crowded steps. A press beats a release in the same step, and a release
  // that follows the press is kept for the next step: a tap reads JP, then JR without a new event.
  // A release kept that way goes before a later press, so when a press follows a tap the second
  // step still reads JR and the new press shows in the third.
  const Case cases[] = {
      {"press, hold, release", Key::ENTER, {{{'+', SDLK_RETURN}}, {}, {{'-', SDLK_RETURN}}, {}}, {JP, P, JR, R}},
      {"tap between two steps is seen", Key::ENTER, {{{'+', SDLK_RETURN}, {'-', SDLK_RETURN}}, {}, {}}, {JP, JR, R}},
      {"OS repeat ignored", Key::ENTER, {{{'+', SDLK_RETURN}}, {{'r', SDLK_RETURN}}, {{'r', SDLK_RETURN}}}, {JP, P, P}},
      {"released and pressed again while held", Key::ENTER,
       {{{'+', SDLK_RETURN}}, {}, {{'-', SDLK_RETURN}, {'+', SDLK_RETURN}}, {}}, {JP, P, JP, P}},
      {"press, release, press", Key::ENTER,
       {{{'+', SDLK_RETURN}, {'-', SDLK_RETURN}, {'+', SDLK_RETURN}}, {}}, {JP, P}},
      {"release, press, release while held", Key::ENTER,
       {{{'+', SDLK_RETURN}}, {{'-', SDLK_RETURN}, {'+', SDLK_RETURN}, {'-', SDLK_RETURN}}, {}, {}}, {JP, JP, JR, R}},
      {"a press after a tap waits for the tap's release", Key::ENTER,
       {{{'+', SDLK_RETURN}, {'-', SDLK_RETURN}}, {{'+', SDLK_RETURN}}, {}, {}}, {JP, JR, JP, P}},
      {"repeat after release", Key::ENTER, {{{'+', SDLK_RETURN}}, {{'-', SDLK_RETURN}}, {{'r', SDLK_RETURN}}}, {JP, JR, R}},
      {"keypad enter is ENTER", Key::ENTER, {{{'+', SDLK_KP_ENTER}}, {{'-', SDLK_KP_ENTER}}}, {JP, JR}},
      {"both shifts are one key", Key::SHIFT,
       {{{'+', SDLK_LSHIFT}}, {{'+', SDLK_RSHIFT}}, {{'-', SDLK_LSHIFT}}, {{'-', SDLK_RSHIFT}}}, {JP, P, P, JR}},
      {"letters by layout keycode", Key::A, {{{'+', SDLK_a}}, {}}, {JP, P}},
      {"no events, no state", Key::SPACE, {{{'+', SDLK_a}}, {}}, {R, R}},
  };
  for (const auto& c : cases) {
    // A new harness for each case, so no key stays down from the one before.
    testkit::Harness h;
    flx::Keyboard& keys = flx::G::keys();
    h.step();  // enters the first state, which resets the keys
    for (std::size_t i = 0; i < c.steps.size(); ++i) {
      for (KeyEvent e : c.steps[i]) h.pushEvent(keyEvent(e));
      h.step();
      EXPECT_EQ(keys.state(c.key), c.expected[i]) << c.name << ", step " << i;
    }
  }
}

TEST(Keyboard, AnyAndFirstQueries) {
  testkit::Harness h;
  flx::Keyboard& keys = flx::G::keys();
  h.step();
  // W goes down before A, yet the first queries name A and the list of held keys starts with it:
  // the order of the presses does not decide.
  h.pressKey(SDLK_w);
  h.pressKey(SDLK_a);
  h.step();
  EXPECT_TRUE(keys.justPressed(Key::ANY));
  EXPECT_TRUE(keys.anyJustPressed({Key::UP, Key::W}));
  EXPECT_FALSE(keys.anyJustPressed({Key::UP, Key::S}));
  EXPECT_EQ(keys.firstJustPressed(), Key::A);
  EXPECT_TRUE(keys.justPressed("w"));
  EXPECT_FALSE(keys.justPressed("bogus"));
  // NONE and an unknown code read as not pressed.
  EXPECT_FALSE(keys.pressed(Key::NONE));
  EXPECT_FALSE(keys.pressed(9999));
  h.step();
  EXPECT_FALSE(keys.justPressed(Key::ANY));
  EXPECT_TRUE(keys.pressed(Key::ANY));
  EXPECT_EQ(keys.firstPressed(), Key::A);
  EXPECT_EQ(keys.getIsDown(), (std::vector<int>{Key::A, Key::W}));
  EXPECT_EQ(keys.firstJustPressed(), Key::NONE);
  h.releaseKey(SDLK_w);
  h.step();
  EXPECT_EQ(keys.firstJustReleased(), Key::W);
  EXPECT_TRUE(keys.anyJustReleased({Key::W}));
}

TEST(Keyboard, ASwitchReleasesEveryKeyUntilPressedAgain) {
  testkit::Harness h;
  flx::Keyboard& keys = flx::G::keys();
  h.step();
  h.pressKey(SDLK_SPACE);
  h.step(2);
  ASSERT_TRUE(keys.pressed(Key::SPACE));
  // The switch takes place in the next step and resets the keys although SPACE has had no key-up
  // event.
  flx::G::switchState(std::make_shared<flx::State>());
  h.step();
  EXPECT_EQ(keys.state(Key::SPACE), InputState::RELEASED);
  h.releaseKey(SDLK_SPACE);
  h.step();
  EXPECT_EQ(keys.state(Key::SPACE), InputState::RELEASED) << "a key released by the reset does not release again";
  h.pressKey(SDLK_SPACE);
  h.step();
  EXPECT_EQ(keys.state(Key::SPACE), InputState::JUST_PRESSED);

  // Called directly, with no step in between, this drops the fresh press at once.
  keys.onSubStateOpenedWithoutParentUpdate();
  EXPECT_EQ(keys.state(Key::SPACE), InputState::RELEASED);
}

TEST(KeyCode, NameTablesBothWays) {
  // Names match in any letter case but are not trimmed, so LEFT with a trailing space is unknown.
  // Unknown names give -1, which is also the code of NONE, so the result alone does not tell the
  // two apart.
  const std::pair<const char*, int> names[] = {
      {"enter", 13}, {"Space", 32}, {"A", 65}, {"z", 90}, {"ZERO", 48}, {"NINE", 57}, {"F12", 123},
      {"NUMPADZERO", 96}, {"NUMPADMULTIPLY", 106}, {"NUMPADMINUS", 109}, {"NUMPADPERIOD", 110},
      {"PLUS", 187}, {"GRAVEACCENT", 192}, {"QUOTE", 222}, {"PRINTSCREEN", 301}, {"ANY", -2},
      {"NONE", -1}, {"bogus", -1}, {"", -1}, {"LEFT ", -1},
  };
  for (auto [name, code] : names) EXPECT_EQ(Key::fromString(name), code) << name;

  const std::pair<int, const char*> codes[] = {
      {13, "ENTER"}, {187, "PLUS"}, {16, "SHIFT"}, {-1, "NONE"}, {-2, "ANY"}, {108, "null"}, {999, "null"},
  };
  for (auto [code, name] : codes) EXPECT_EQ(Key::toString(code), name) << code;
  // Each listed code must have a name that leads back to it. A code without a name, or two codes
  // sharing one, would fail here.
  for (int code : Key::all()) EXPECT_EQ(Key::fromString(Key::toString(code)), code) << code;
}

TEST(KeyCode, SdlKeycodesMapToTheGameCodes) {
  // The right-hand Ctrl and Alt map to the plain codes, the equals key counts as PLUS, and a key
  // the game has no code for gives NONE.
  const std::pair<SDL_Keycode, int> keys[] = {
      {SDLK_a, Key::A}, {SDLK_z, Key::Z}, {SDLK_0, Key::ZERO}, {SDLK_9, Key::NINE}, {SDLK_F1, Key::F1},
      {SDLK_F12, Key::F12}, {SDLK_KP_0, Key::NUMPADZERO}, {SDLK_KP_9, Key::NUMPADNINE},
      {SDLK_KP_PLUS, Key::NUMPADPLUS}, {SDLK_EQUALS, Key::PLUS}, {SDLK_RCTRL, Key::CONTROL},
      {SDLK_RALT, Key::ALT}, {SDLK_BACKQUOTE, Key::GRAVEACCENT}, {SDLK_F13, Key::NONE},
  };
  for (auto [sdl, code] : keys) EXPECT_EQ(Key::fromSdl(sdl), code) << SDL_GetKeyName(sdl);
}
