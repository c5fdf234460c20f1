/*
 * Checks the mouse's world position, hit test, buttons and wheel against events pushed through the
 * harness. Values are read after a step, which takes in the queued events and ends the states that
 * last one step.
 */
#include "flx/input/Mouse.h"

#include <SDL_events.h>
#include <gtest/gtest.h>

#include "flx/camera/Camera.h"
#include "flx/camera/CameraFrontEnd.h"
#include "flx/core/G.h"
#include "flx/core/State.h"
#include "flx/display/Object.h"
#include "testkit/Harness.h"

namespace {

class MouseTest : public ::testing::Test {
 protected:
  MouseTest() {
    flx::G::mouse();  // input services see only the events after they exist
    h.step();
  }
  void wheel(int y, bool flipped = false) {
    SDL_Event event{};
    event.type = SDL_MOUSEWHEEL;
    event.wheel.y = y;
    event.wheel.direction = flipped ? SDL_MOUSEWHEEL_FLIPPED : SDL_MOUSEWHEEL_NORMAL;
    h.pushEvent(event);
  }
  testkit::Harness h;
  flx::Mouse& mouse = flx::G::mouse();
};

}  // namespace

TEST_F(MouseTest, WorldPositionUndoesZoomAboutTheCentreAndAddsScroll) {
  struct Case {
    double zoom;
    flx::Point scroll;
    int sx, sy;
    double wx, wy;
  };
  // World is (screen - centre) / zoom + centre + scroll, with the centre at (640, 360). In the
  // fourth row x is (0 - 640) / 2 + 640 + 100 = 420 and y is (0 - 360) / 2 + 360 + 50 = 230.
  const Case cases[] = {
      {1, {0, 0}, 10, 20, 10, 20},
      {1, {100, 50}, 10, 20, 110, 70},
      {2, {0, 0}, 640, 360, 640, 360},  // the centre stays put
      {2, {100, 50}, 0, 0, 420, 230},
      {0.5, {-30, 0}, 1280, 720, 1890, 1080},
  };
  auto camera = flx::G::camera();
  for (const auto& c : cases) {
    camera->zoom = c.zoom;
    camera->scroll = c.scroll;
    h.moveMouse(c.sx, c.sy);
    h.step();
    EXPECT_EQ(mouse.screenX(), c.sx);
    EXPECT_DOUBLE_EQ(mouse.x(), c.wx) << "zoom " << c.zoom;
    EXPECT_DOUBLE_EQ(mouse.y(), c.wy) << "zoom " << c.zoom;
  }
}

TEST_F(MouseTest, OverlapsUsesTheObjectsScrollFactor) {
  auto camera = flx::G::camera();
  camera->scroll = {1000, 0};
  flx::Object world(1100, 100, 50, 50);
  flx::Object hud(100, 100, 50, 50);
  // With a scroll factor of 0 the object ignores the camera and stays at screen x 100, which is
  // also where the scroll of 1000 puts the object at 1100.
  hud.scrollFactor = {0, 0};
  h.moveMouse(120, 120);
  h.step();
  EXPECT_TRUE(mouse.overlaps(world));
  EXPECT_TRUE(mouse.overlaps(hud));
  h.moveMouse(150, 120);  // the right edge is outside
  h.step();
  EXPECT_FALSE(mouse.overlaps(world));
  EXPECT_FALSE(mouse.overlaps(hud));
}

TEST_F(MouseTest, ButtonsStepLikeKeysAndTheWheelLastsOneStep) {
  h.pressMouse(SDL_BUTTON_LEFT);
  h.pressMouse(SDL_BUTTON_RIGHT);
  // The press shows in the coming step and this release in the one after it.
  h.releaseMouse(SDL_BUTTON_RIGHT);
  wheel(1);
  // Wheel turns within one step add up: 1 + 2 = 3.
  wheel(2);
  h.step();
  EXPECT_TRUE(mouse.justPressed());
  EXPECT_TRUE(mouse.justPressedRight()) << "a click between two steps is seen";
  EXPECT_FALSE(mouse.pressedMiddle());
  EXPECT_EQ(mouse.wheel(), 3);
  h.step();
  EXPECT_TRUE(mouse.pressed());
  EXPECT_FALSE(mouse.justPressed());
  EXPECT_TRUE(mouse.justReleasedRight());
  EXPECT_EQ(mouse.wheel(), 0);
  // Let go and pressed again between two steps: a new click.
  h.releaseMouse(SDL_BUTTON_LEFT);
  h.pressMouse(SDL_BUTTON_LEFT);
  h.step();
  EXPECT_TRUE(mouse.justPressed());
  // A flipped wheel reports the opposite sign, so 1 is read as -1.
  wheel(1, true);
  h.releaseMouse(SDL_BUTTON_LEFT);
  h.step();
  EXPECT_EQ(mouse.wheel(), -1) << "a flipped wheel still reads positive up";
  EXPECT_TRUE(mouse.justReleased());

  h.pressMouse(SDL_BUTTON_MIDDLE);
  h.step();
  // The middle button gets no release event; the switch alone lets it go.
  flx::G::switchState(std::make_shared<flx::State>());
  h.step();
  EXPECT_FALSE(mouse.pressedMiddle()) << "a switch releases the buttons";
}
