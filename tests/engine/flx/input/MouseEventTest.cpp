/*
 * Checks which mouse callbacks a sprite gets as the pointer moves and clicks. Most tests register
 * sprites through record, which turns a callback into an entry such as "s over", then move or
 * press on the harness, step, and compare the list. Comparing the whole list also catches
 * callbacks that should not have come.
 */
#include "flx/input/MouseEventManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "flx/core/G.h"
#include "flx/core/State.h"
#include "flx/display/Sprite.h"
#include "flx/input/Mouse.h"
#include "gfx/Bitmap.h"
#include "gfx/Graphic.h"
#include "testkit/Harness.h"

namespace {

// A 20×20 sprite at (100, 100) whose left half is opaque and right half clear.
std::shared_ptr<flx::Sprite> halfSprite() {
  gfx::Bitmap pixels(20, 20, 0x00000000);
  // Columns 0 to 9 are filled, so at scale 1 an x of 100 to 109 hits a solid pixel and 110 to 119
  // a clear one.
  pixels.fillRect(0, 0, 10, 20, 0xFFFF0000);
  auto sprite = std::make_shared<flx::Sprite>(100, 100);
  sprite->loadGraphic(std::make_shared<gfx::Graphic>("half", std::move(pixels)));
  return sprite;
}

class MouseEvents : public ::testing::Test {
 protected:
  MouseEvents() {
    // The first step enters the first state. It has to come before a test registers anything,
    // because a state switch drops registrations.
    h.step();
    events = &flx::G::mouseEvents();
  }
  void record(const std::shared_ptr<flx::Sprite>& sprite, const std::string& name, bool pixelPerfect = true,
              bool mouseChildren = false) {
    auto log = [this, name](const char* what) {
      return [this, name, what](flx::Sprite&) { calls.push_back(name + " " + what); };
    };
    events->add(sprite, log("down"), log("up"), log("over"), log("out"), mouseChildren, true, pixelPerfect);
  }
  void moveTo(int x, int y) {
    h.moveMouse(x, y);
    h.step();
  }
  testkit::Harness h;
  flx::MouseEventManager* events = nullptr;
  std::vector<std::string> calls;
};

}  // namespace

TEST_F(MouseEvents, OverDownUpOutInOrder) {
  auto sprite = halfSprite();
  record(sprite, "s", false);
  moveTo(50, 50);
  moveTo(115, 110);  // the clear half counts without the pixel test
  moveTo(116, 111);
  h.pressMouse();
  h.step();
  h.releaseMouse();
  h.step();
  moveTo(50, 50);
  EXPECT_EQ(calls, (std::vector<std::string>{"s over", "s down", "s up", "s out"}));
}

TEST_F(MouseEvents, PixelPerfectReadsTheCurrentFrameAsDrawn) {
  struct Case {
    const char* name;
    double scale;
    bool flipX;
    int x, y;
    bool over;
  };
  // Scaling is about the centre at 110. At scale 2 the sprite spans 90 to 130, so x 92 is source
  // column 1 and x 125 is column 17. Flipped, x 105 falls on source column 14.
  const Case cases[] = {
      {"opaque half", 1, false, 105, 110, true},
      {"clear half", 1, false, 115, 110, false},
      {"outside", 1, false, 99, 110, false},
      {"scaled about the centre, opaque", 2, false, 92, 110, true},
      {"scaled about the centre, clear", 2, false, 125, 110, false},
      {"flipped: the clear half is now left", 1, true, 105, 110, false},
      {"flipped: the opaque half is now right", 1, true, 115, 110, true},
  };
  for (const auto& c : cases) {
    auto sprite = halfSprite();
    sprite->scale = {c.scale, c.scale};
    sprite->flipX = c.flipX;
    moveTo(c.x, c.y);
    EXPECT_EQ(flx::MouseEventManager::pointerOver(*sprite, true), c.over) << c.name;
  }
}

TEST_F(MouseEvents, OnlyTheTopMostObjectGetsEventsUnlessItLetsThemThrough) {
  auto below = halfSprite();
  auto above = halfSprite();
  // Both sprites cover the same spot, and the later registration is the one on top.
  record(below, "below", false);
  record(above, "above", false);
  moveTo(105, 105);
  h.pressMouse();
  h.step();
  EXPECT_EQ(calls, (std::vector<std::string>{"above over", "above down"}));

  calls.clear();
  record(above, "above", false, /*mouseChildren=*/true);  // re-registering replaces
  h.releaseMouse();
  h.step();
  // Above is not told over again, so its hover state outlives the new registration. Below now gets
  // an over, and then an up for a press it was not told about.
  EXPECT_EQ(calls, (std::vector<std::string>{"above up", "below over", "below up"}));
}

TEST_F(MouseEvents, RegistrationsEndOnRemovalAndAtASwitch) {
  auto a = halfSprite();
  auto b = halfSprite();
  b->x = 300;
  // A down handler that removes every registration, as a menu does on accept.
  events->add(a, [&](flx::Sprite&) {
    calls.push_back("a down");
    // Clears the list while the manager is still handing out this very click, so that pass must
    // cope with entries that vanish under it.
    events->removeAll();
  });
  record(b, "b", false);
  moveTo(105, 105);
  h.pressMouse();
  h.step();
  EXPECT_EQ(calls, (std::vector<std::string>{"a down"}));
  EXPECT_FALSE(events->isRegistered(a));

  record(b, "b", false);
  events->remove(b);
  EXPECT_FALSE(events->isRegistered(b));
  record(b, "b", false);
  flx::G::switchState(std::make_shared<flx::State>());
  h.step();
  EXPECT_FALSE(events->isRegistered(b));
}
