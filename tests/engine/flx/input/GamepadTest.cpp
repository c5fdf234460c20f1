/*
 * Feeds SDL controller events to the gamepad manager and checks which slot a pad gets, what its
 * buttons and axes read step by step, and how input names map to ids. Pads are connected under an
 * SDL id but looked up by slot number, so the two must not be mixed up. A pushed event counts from
 * the next harness step on.
 */
#include <SDL_events.h>
#include <gtest/gtest.h>

#include "flx/core/G.h"
#include "flx/input/GamepadManager.h"
#include "testkit/Harness.h"

using flx::GamepadInputID;
using flx::InputState;
using ID = flx::GamepadInputID;

namespace {

SDL_Event button(SDL_JoystickID pad, SDL_GameControllerButton b, bool down) {
  SDL_Event event{};
  event.type = down ? SDL_CONTROLLERBUTTONDOWN : SDL_CONTROLLERBUTTONUP;
  event.cbutton.which = pad;
  event.cbutton.button = static_cast<Uint8>(b);
  return event;
}

// Takes a position from -1 to 1 and scales it to SDL's signed 16-bit range, cutting toward zero:
// -0.5 becomes -16383. Larger values would not fit the field.
SDL_Event axis(SDL_JoystickID pad, SDL_GameControllerAxis a, double value) {
  SDL_Event event{};
  event.type = SDL_CONTROLLERAXISMOTION;
  event.caxis.which = pad;
  event.caxis.axis = static_cast<Uint8>(a);
  event.caxis.value = static_cast<Sint16>(value * 32767);
  return event;
}

class Pads : public ::testing::Test {
 protected:
  Pads() { h.step(); }
  testkit::Harness h;
  // Declared after the harness because members are built in that order and flx::G needs the
  // harness's engine.
  flx::GamepadManager& pads = flx::G::gamepads();
};

}  // namespace

TEST_F(Pads, NoPadReadsReleased) {
  EXPECT_EQ(pads.numActiveGamepads(), 0);
  EXPECT_EQ(pads.getByID(0), nullptr);
  EXPECT_EQ(pads.firstActive(), nullptr);
  EXPECT_EQ(pads.lastActive(), nullptr);
  EXPECT_FALSE(pads.anyJustPressed(ID::A));
  EXPECT_FALSE(pads.anyButton(InputState::JUST_PRESSED));
  h.pushEvent(button(5, SDL_CONTROLLER_BUTTON_A, true));  // from no known pad
  h.step();
  EXPECT_FALSE(pads.anyPressed(ID::A));
}

TEST_F(Pads, PadsTakeTheLowestFreeSlot) {
  EXPECT_EQ(pads.connect(100), 0);
  EXPECT_EQ(pads.connect(101), 1);
  EXPECT_EQ(pads.connect(100), 0) << "a known pad keeps its slot";
  // Frees slot 0 while pad 101 stays in slot 1. Slots do not close up, so the next new pad takes 0
  // and the one after it takes 2.
  pads.disconnect(100);
  EXPECT_EQ(pads.getByID(0), nullptr);
  EXPECT_EQ(pads.numActiveGamepads(), 1);
  EXPECT_EQ(pads.firstActive()->id(), 1);
  EXPECT_EQ(pads.connect(102), 0);
  EXPECT_EQ(pads.firstActive()->id(), 0);
  EXPECT_EQ(pads.connect(103), 2);
  // An unknown id changes nothing, which leaves pads 102, 101 and 103 in slots 0 to 2.
  pads.disconnect(999);
  EXPECT_EQ(pads.numActiveGamepads(), 3);
}

TEST_F(Pads, ButtonsStepLikeKeysAndAnUnpluggedPadReleasesEverything) {
  pads.connect(100);
  pads.connect(101);
  h.pushEvent(button(101, SDL_CONTROLLER_BUTTON_Y, true));
  h.step();
  auto pad = pads.getByID(1);
  EXPECT_TRUE(pad->justPressed(ID::Y));
  EXPECT_TRUE(pads.anyJustPressed(ID::Y));
  EXPECT_FALSE(pads.getByID(0)->pressed(ID::Y));
  EXPECT_EQ(pads.lastActive(), pad);
  EXPECT_EQ(pad->firstJustPressedID(), ID::Y);
  h.step();
  EXPECT_EQ(pad->state(ID::Y), InputState::PRESSED);
  EXPECT_FALSE(pads.anyButton(InputState::JUST_PRESSED));

  SDL_Event removed{};
  removed.type = SDL_CONTROLLERDEVICEREMOVED;
  removed.cdevice.which = 101;
  // Y is still down when the pad goes away, and no button-up event follows.
  h.pushEvent(removed);
  h.step();
  EXPECT_FALSE(pad->connected());
  EXPECT_FALSE(pad->pressed(ID::ANY)) << "a pad someone still holds reads released";
  EXPECT_EQ(pads.getByID(1), nullptr);
  // Pad 100 is still connected, but lastActive does not fall back to it.
  EXPECT_EQ(pads.lastActive(), nullptr);
  EXPECT_FALSE(pads.anyPressed(ID::Y));
}

TEST_F(Pads, TriggersAndSticksAreDigitalInputsPastTheDeadZone) {
  struct Case {
    SDL_GameControllerAxis axis;
    double value;
    int pressedID;  // NONE: nothing pressed
  };
  // The rows sit on both sides of the dead zone: 0.10 on a trigger and 0.14 on a stick press
  // nothing, while 0.20 on a trigger and 0.3 on a stick do. On the Y axes a negative value is up.
  const Case cases[] = {
      {SDL_CONTROLLER_AXIS_TRIGGERLEFT, 0.10, ID::NONE},
      {SDL_CONTROLLER_AXIS_TRIGGERLEFT, 0.20, ID::LEFT_TRIGGER},
      {SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 1.0, ID::RIGHT_TRIGGER},
      {SDL_CONTROLLER_AXIS_LEFTX, -0.5, ID::LEFT_STICK_DIGITAL_LEFT},
      {SDL_CONTROLLER_AXIS_LEFTX, 0.5, ID::LEFT_STICK_DIGITAL_RIGHT},
      {SDL_CONTROLLER_AXIS_LEFTY, -0.9, ID::LEFT_STICK_DIGITAL_UP},
      {SDL_CONTROLLER_AXIS_LEFTY, 0.9, ID::LEFT_STICK_DIGITAL_DOWN},
      {SDL_CONTROLLER_AXIS_LEFTY, -0.14, ID::NONE},
      {SDL_CONTROLLER_AXIS_RIGHTX, -1.0, ID::RIGHT_STICK_DIGITAL_LEFT},
      {SDL_CONTROLLER_AXIS_RIGHTY, -0.3, ID::RIGHT_STICK_DIGITAL_UP},
  };
  pads.connect(100);
  auto pad = pads.getByID(0);
  for (const auto& c : cases) {
    h.pushEvent(axis(100, c.axis, c.value));
    h.step();
    EXPECT_EQ(pad->firstPressedID(), c.pressedID) << SDL_GameControllerGetStringForAxis(c.axis) << " " << c.value;
    // Centring the axis is the release. The step after it reads just released, and one more step
    // brings the pad to rest for the next case.
    h.pushEvent(axis(100, c.axis, 0));
    h.step();
    if (c.pressedID != ID::NONE) {
      EXPECT_TRUE(pad->justReleased(c.pressedID));
    }
    h.step();
    EXPECT_FALSE(pad->anyButton(InputState::PRESSED));
  }
}

TEST(GamepadInputID, NameTablesBothWays) {
  // Lookup ignores letter case, and a name that is not in the table gives -1.
  const std::pair<const char*, int> names[] = {
      {"a", 0}, {"START", 7}, {"GUIDE", 10}, {"DPAD_RIGHT", 14}, {"LEFT_TRIGGER", 17},
      {"RIGHT_TRIGGER", 18}, {"EXTRA_3", 33}, {"LEFT_STICK_DIGITAL_UP", 34}, {"left_stick_digital_left", 37},
      {"RIGHT_STICK_DIGITAL_LEFT", 41}, {"bogus", -1}, {"", -1},
  };
  for (auto [name, id] : names) EXPECT_EQ(GamepadInputID::fromString(name), id) << name;
  EXPECT_EQ(GamepadInputID::toString(3), "Y");
  EXPECT_EQ(GamepadInputID::toString(35), "LEFT_STICK_DIGITAL_RIGHT");
  EXPECT_EQ(GamepadInputID::toString(22), "null");
  EXPECT_EQ(GamepadInputID::toString(42), "null");
  // Ids without a name come back as the text null and are skipped, as there is no name to look up
  // again.
  for (int id = 0; id < GamepadInputID::COUNT; ++id) {
    std::string name = GamepadInputID::toString(id);
    if (name != "null") {
      EXPECT_EQ(GamepadInputID::fromString(name), id) << name;
    }
  }
  EXPECT_EQ(GamepadInputID::fromSdlButton(SDL_CONTROLLER_BUTTON_LEFTSHOULDER), ID::LEFT_SHOULDER);
  EXPECT_EQ(GamepadInputID::fromSdlButton(SDL_CONTROLLER_BUTTON_DPAD_LEFT), ID::DPAD_LEFT);
}
