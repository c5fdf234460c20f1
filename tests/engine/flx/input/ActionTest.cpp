/*
 * Checks how digital actions turn key and gamepad button states into yes-or-no answers during a
 * step. A test queues SDL events on the harness, steps it so that the input services take them in,
 * and then asks the actions, which look at their inputs at the moment of the call. Inputs and
 * actions are shared by several holders, so the tests also pin down which removal destroys what.
 */
#include <SDL_events.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "flx/core/Engine.h"
#include "flx/core/G.h"
#include "flx/input/ActionDigital.h"
#include "flx/input/ActionInputDigitalGamepad.h"
#include "flx/input/ActionInputDigitalKeyboard.h"
#include "flx/input/ActionManager.h"
#include "flx/input/ActionSet.h"
#include "flx/input/GamepadManager.h"
#include "flx/input/Keyboard.h"
#include "testkit/Harness.h"

using flx::ActionDigital;
using flx::ActionInputDigitalGamepad;
using flx::ActionInputDigitalKeyboard;
using flx::InputState;
using flx::Key;
using ID = flx::GamepadInputID;

namespace {

class Actions : public ::testing::Test {
 protected:
  Actions() {
    flx::G::keys();  // input services see only the events after they exist
    h.step();
    // The pad with SDL id 100 lands in slot 0, the slot the cases below ask for.
    flx::G::gamepads().connect(100);
  }
  void padButton(bool down) {
    SDL_Event event{};
    event.type = down ? SDL_CONTROLLERBUTTONDOWN : SDL_CONTROLLERBUTTONUP;
    // The id has to match the connected pad, since an event from an unknown pad changes nothing.
    event.cbutton.which = 100;
    event.cbutton.button = SDL_CONTROLLER_BUTTON_A;
    h.pushEvent(event);
  }
  testkit::Harness h;
};

}  // namespace

TEST_F(Actions, TriggerStatesOverPressHoldRelease) {
  struct Case {
    const char* name;
    bool gamepad;
    InputState trigger;
    bool expected[4];  // the press step, a held step, the release step, an idle step
  };
  const Case cases[] = {
      {"key held", false, InputState::PRESSED, {true, true, false, false}},
      {"key just pressed", false, InputState::JUST_PRESSED, {true, false, false, false}},
      {"key just released", false, InputState::JUST_RELEASED, {false, false, true, false}},
      {"button held", true, InputState::PRESSED, {true, true, false, false}},
      {"button just pressed", true, InputState::JUST_PRESSED, {true, false, false, false}},
      {"button just released", true, InputState::JUST_RELEASED, {false, false, true, false}},
  };
  // The cases share one harness. The idle step that ends a case leaves the key or button fully
  // released, so the next press counts as new.
  for (const auto& c : cases) {
    ActionDigital action("a");
    if (c.gamepad) {
      action.add(std::make_shared<ActionInputDigitalGamepad>(ID::A, c.trigger, 0));
    } else {
      action.add(std::make_shared<ActionInputDigitalKeyboard>(Key::SPACE, c.trigger));
    }
    auto input = [&](bool down) {
      if (c.gamepad) {
        padButton(down);
      } else if (down) {
        h.pressKey(SDLK_SPACE);
      } else {
        h.releaseKey(SDLK_SPACE);
      }
    };
    input(true);
    h.step();
    EXPECT_EQ(action.check(), c.expected[0]) << c.name << ", press step";
    h.step();
    EXPECT_EQ(action.check(), c.expected[1]) << c.name << ", held step";
    input(false);
    h.step();
    EXPECT_EQ(action.check(), c.expected[2]) << c.name << ", release step";
    h.step();
    EXPECT_EQ(action.check(), c.expected[3]) << c.name << ", idle step";
  }
}

TEST_F(Actions, AnyInputMatchesAndRemovalMayDestroySharedInputs) {
  auto escape = std::make_shared<ActionInputDigitalKeyboard>(Key::ESCAPE, InputState::JUST_PRESSED);
  auto enter = std::make_shared<ActionInputDigitalKeyboard>(Key::ENTER, InputState::JUST_PRESSED);
  auto back = std::make_shared<ActionDigital>("back");
  auto pause = std::make_shared<ActionDigital>("pause");
  back->add(escape);
  pause->add(enter).add(escape).add(enter);
  ASSERT_EQ(pause->inputs().size(), 2u) << "an input is held once";
  EXPECT_EQ(pause->inputs()[0], enter);

  h.pressKey(SDLK_ESCAPE);
  h.step();
  EXPECT_TRUE(back->check());
  EXPECT_TRUE(pause->check()) << "the second input matches";

  // The false keeps the removed input from being destroyed, as the back action still holds it.
  // Enter is up, so pause has nothing left that matches.
  pause->remove(escape, false);
  EXPECT_FALSE(pause->check()) << "a removal is seen in the same step";
  EXPECT_TRUE(back->check()) << "kept alive for the other holder";
  // Without the second argument the removal destroys the input, and a destroyed input reads false
  // even in the step where its key went down.
  back->remove(escape);
  EXPECT_TRUE(escape->destroyed());
  EXPECT_FALSE(escape->check());

  flx::ActionSet set("player1", {back, pause});
  EXPECT_FALSE(set.add(back));
  // Destroying the set reaches down through its actions to their inputs: enter is held by pause,
  // which is held by the set.
  set.destroy();
  EXPECT_TRUE(enter->destroyed());
  EXPECT_TRUE(set.digitalActions().empty());
}

TEST_F(Actions, GamepadInputsFollowTheirPad) {
  // One button press on the pad in slot 0 is read four ways: by slot 0, by the empty slot 1, by
  // any pad, and by the default choice of pad.
  ActionDigital onPad0("a"), onPad1("b"), onAny("c"), onFirst("d");
  onPad0.add(std::make_shared<ActionInputDigitalGamepad>(ID::A, InputState::PRESSED, 0));
  onPad1.add(std::make_shared<ActionInputDigitalGamepad>(ID::A, InputState::PRESSED, 1));
  onAny.add(std::make_shared<ActionInputDigitalGamepad>(ID::A, InputState::PRESSED, ActionInputDigitalGamepad::ALL));
  onFirst.add(std::make_shared<ActionInputDigitalGamepad>(ID::A, InputState::PRESSED));
  padButton(true);
  h.step();
  EXPECT_TRUE(onPad0.check());
  EXPECT_FALSE(onPad1.check()) << "no pad in slot 1";
  EXPECT_TRUE(onAny.check());
  EXPECT_TRUE(onFirst.check());
  // No button-up event is sent, so the inputs go false because the pad is gone.
  flx::G::gamepads().disconnect(100);
  h.step();
  EXPECT_FALSE(onPad0.check());
  EXPECT_FALSE(onAny.check());
  EXPECT_FALSE(onFirst.check());
}

TEST(ActionManager, UpdatesEachSetItHoldsOnceAStepInTheOrderAdded) {
  testkit::Harness h;
  std::vector<std::string> updates;
  // Replaces the set's update with a log entry. The log is held by reference, so it must outlive
  // the recorders' updates.
  struct Recorder : flx::ActionSet {
    Recorder(std::string name, std::vector<std::string>& log) : flx::ActionSet(std::move(name)), log(log) {}
    void update() override { log.push_back(name); }
    std::vector<std::string>& log;
  };
  auto& manager = flx::G::engine().service<flx::ActionManager>();
  const auto first = std::make_shared<Recorder>("first", updates);
  manager.addSet(first);
  manager.addSet(std::make_shared<Recorder>("second", updates));
  manager.addSet(first);
  EXPECT_EQ(manager.sets().size(), 2u) << "a set already held is not added again";
  // Two steps over two sets give four entries; more would mean that the repeated add had counted.
  h.step(2);
  EXPECT_EQ(updates, (std::vector<std::string>{"first", "second", "first", "second"}));
}
