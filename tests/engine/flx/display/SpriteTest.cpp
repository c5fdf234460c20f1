/*
 * Checks flx::Sprite from its hitbox arithmetic and frame loading to the quads that reach the
 * renderer, and the motion rule of flx::Object. Tests on drawing put a NullRenderer into the
 * engine, add sprites to the current state, clear the recorded commands and step once, so that
 * what is recorded comes from that step. The motion test needs no engine and calls update() with
 * chosen time steps, which keeps its expected values exact.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>

#include "backend/null/NullRenderer.h"
#include "flx/camera/CameraFrontEnd.h"
#include "flx/core/G.h"
#include "flx/core/State.h"
#include "flx/display/BitmapFrontEnd.h"
#include "flx/display/Sprite.h"
#include "gfx/Graphic.h"
#include "gfx/GraphicCache.h"
#include "gfx/SparrowAtlas.h"
#include "testkit/Harness.h"

namespace {

using flx::Point;
using flx::Sprite;

class SpriteTest : public ::testing::Test {
 protected:
  testkit::Harness harness;
  // One step is done before each test body, so the tests start from an engine that has already
  // run.
  void SetUp() override { harness.step(); }
};

TEST_F(SpriteTest, HitboxFollowsTheFrameAndOnlyChangesOnRequest) {
  Sprite sprite(5, 7);
  sprite.makeGraphic(100, 50, 0xFFFF0000);
  EXPECT_EQ(sprite.width, 100);
  EXPECT_EQ(sprite.height, 50);
  EXPECT_EQ(sprite.origin, Point(50, 25));

  // 200 / 100 gives a scale of 2 for x, and y copies it because no height was given.
  sprite.setGraphicSize(200);
  EXPECT_EQ(sprite.scale, Point(2, 2)) << "a missing side copies the other's scale";
  EXPECT_EQ(sprite.width, 100) << "scale leaves the hitbox alone";
  sprite.updateHitbox();
  EXPECT_EQ(sprite.width, 200);
  EXPECT_EQ(sprite.height, 100);
  // Half of the growth, negated: -(200 - 100) / 2 and -(100 - 50) / 2. The origin stays at the
  // middle of the unscaled frame.
  EXPECT_EQ(sprite.offset, Point(-50, -25));
  EXPECT_EQ(sprite.origin, Point(50, 25));
  // The middle of the hitbox, 5 + 200 / 2 and 7 + 100 / 2. The graphic's midpoint below takes half
  // the unscaled frame instead: 5 + 50 and 7 + 25.
  EXPECT_EQ(sprite.getMidpoint(), Point(105, 57));
  EXPECT_EQ(sprite.getGraphicMidpoint(), Point(55, 32));

  sprite.setGraphicSize(0, 25);
  EXPECT_EQ(sprite.scale, Point(0.5, 0.5));
  sprite.setGraphicSize(40, 100);
  EXPECT_EQ(sprite.scale, Point(0.4, 2));
  sprite.setGraphicSize(0, 0);
  EXPECT_EQ(sprite.scale, Point(0.4, 2)) << "both sides <= 0: nothing";

  sprite.scale.set(-2, 1);
  sprite.updateHitbox();
  EXPECT_EQ(sprite.width, 200) << "a flipping scale still gives a positive hitbox";

  sprite.setSize(60, 30);
  // Centres the 60x30 hitbox in the unscaled 100x50 frame, (100 - 60) / 2 and (50 - 30) / 2; the
  // scale of -2 has no part in it.
  sprite.centerOffsets();
  EXPECT_EQ(sprite.offset, Point(20, 10));
  sprite.screenCenter();
  EXPECT_EQ(sprite.x, (1280 - 60) / 2.0);
  EXPECT_EQ(sprite.y, (720 - 30) / 2.0);
  sprite.y = 3;
  sprite.screenCenter(flx::Axes::X);
  EXPECT_EQ(sprite.y, 3);

  // New frames reset the hitbox and origin but keep the offset.
  sprite.makeGraphic(10, 20);
  EXPECT_EQ(sprite.width, 10);
  EXPECT_EQ(sprite.origin, Point(5, 10));
  EXPECT_EQ(sprite.offset, Point(20, 10));
}

TEST_F(SpriteTest, GridCellsAndMissingImages) {
  auto sheet = std::make_shared<gfx::Graphic>("sheet", gfx::Bitmap(64, 32));
  const struct {
    int fw, fh;
    int frames, width, height;
  } cases[] = {{16, 0, 8, 16, 16}, {0, 0, 2, 32, 32}, {16, 32, 4, 16, 32}};
  for (const auto& c : cases) {
    Sprite sprite;
    sprite.loadGraphic(sheet, true, c.fw, c.fh);
    EXPECT_EQ(sprite.numFrames(), c.frames) << c.fw << "x" << c.fh;
    EXPECT_EQ(sprite.frameWidth(), c.width);
    EXPECT_EQ(sprite.frameHeight(), c.height);
  }
  Sprite plain;
  plain.loadGraphic(sheet);
  EXPECT_EQ(plain.numFrames(), 1);
  EXPECT_EQ(plain.width, 64);

  Sprite missing(0, 0, "assets/images/not-there.png");
  EXPECT_TRUE(harness.hasTrace("not-there.png"));
  EXPECT_EQ(missing.frameWidth(), 16) << "a placeholder shows instead";
}

TEST_F(SpriteTest, AlphaIsClampedAndLoadingFramesDropsAnimations) {
  Sprite sprite;
  const struct {
    double set, read;
  } cases[] = {{0.5, 0.5}, {1.5, 1}, {-1, 0}, {std::nan(""), 0}};
  // NaN fails every ordered comparison, so a clamp made only of less-than and greater-than tests
  // would let it through; it has to read back as 0.
  for (const auto& c : cases) {
    sprite.setAlpha(c.set);
    EXPECT_EQ(sprite.alpha(), c.read) << c.set;
  }
  auto sheet = std::make_shared<gfx::Graphic>("sheet", gfx::Bitmap(32, 16));
  sprite.loadGraphic(sheet, true, 16, 16);
  sprite.animation.add("two", {0, 1}, 10);
  // Starts at the animation's second frame, so that the reload below has both an animation to drop
  // and a frame index to put back to the first.
  sprite.animation.play("two", false, false, 1);
  EXPECT_EQ(sprite.animation.frameIndex(), 1);
  sprite.loadGraphic(sheet, true, 16, 16);
  EXPECT_FALSE(sprite.animation.exists("two"));
  EXPECT_EQ(sprite.frame(), &(*sprite.frames())[0]);
}

// One trimmed, rotated atlas frame, clipped, flipped, scaled, turned and
// tinted, as the renderer receives it.
TEST_F(SpriteTest, DrawListOfAFlippedClippedTrimmedRotatedFrame) {
  backend::NullRenderer renderer;
  harness.engine().renderer = &renderer;
  auto graphic = std::make_shared<gfx::Graphic>("atlas", gfx::Bitmap(32, 32));
  // Stored 6x4 at (4, 8), turned; shown 4x6 at (1, 2) inside an 8x10 box.
  auto frames = gfx::parseSparrowAtlas(graphic, R"(<TextureAtlas>
    <SubTexture name="r" x="4" y="8" width="6" height="4" frameX="-1" frameY="-2"
                frameWidth="8" frameHeight="10" rotated="true"/></TextureAtlas>)",
                                       "test atlas");
  auto sprite = std::make_shared<Sprite>(100, 50);
  sprite->setFrames(frames);
  ASSERT_EQ(sprite->frameWidth(), 8);
  sprite->clipRect = flx::Rect(0, 0, 8, 5);  // shown part: x 1..5, y 2..5
  sprite->flipX = true;                      // mirrored in the box: x 3..7
  sprite->scale.set(2, 2);
  sprite->angle = 90;
  sprite->offset.set(3, 1);
  sprite->color = 0x00336699;  // its alpha byte is ignored
  sprite->setAlpha(0.5);
  sprite->blend = flx::BlendMode::ADD;
  sprite->antialiasing = true;
  harness.engine().state()->add(sprite);
  flx::G::camera()->scroll.set(10, 20);
  // Drops what was recorded before, so the single quad expected below can only come from the next
  // step.
  renderer.clear();
  harness.step();

  const auto quads = renderer.quadCommands();
  ASSERT_EQ(quads.size(), 1u);
  const auto& command = quads[0];
  EXPECT_EQ(command.graphic, graphic.get());
  EXPECT_EQ(command.blend, gfx::BlendMode::ADD);
  EXPECT_TRUE(command.smooth);
  ASSERT_EQ(command.vertices.size(), 4u);
  // Origin (4, 5); the box corner (7, 5) → (3, 0) → ×2 (6, 0) → turned
  // (0, 6) → + origin + (100 - 10, 50 - 20) − offset = (0, 6) + (91, 34).
  const struct {
    // Stored turned, the region's right column is its shown top row, so u runs backwards from 4 +
    // 6 = 10 as y grows. The clip keeps 3 of the 6 shown rows, hence u from 10 down to 7, while v
    // covers all 4 stored rows, 8 to 12. The first vertex is the box corner (7, 5), which the flip
    // takes from the region's left edge, v = 8.
    float x, y, u, v;
  } expected[] = {{91, 40, 7, 8}, {97, 40, 10, 8}, {97, 32, 10, 12}, {91, 32, 7, 12}};
  for (int i = 0; i < 4; ++i) {
    const gfx::Vertex& v = command.vertices[static_cast<std::size_t>(i)];
    EXPECT_NEAR(v.x, expected[i].x, 1e-4) << i;
    EXPECT_NEAR(v.y, expected[i].y, 1e-4) << i;
    // Texture coordinates are fractions of the 32x32 sheet, so the texel positions in the table
    // are divided by 32.
    EXPECT_FLOAT_EQ(v.u, expected[i].u / 32) << i;
    EXPECT_FLOAT_EQ(v.v, expected[i].v / 32) << i;
    EXPECT_EQ(v.r, 0x33);
    EXPECT_EQ(v.g, 0x66);
    EXPECT_EQ(v.b, 0x99);
    // 0.5 * 255 = 127.5, rounded up. It comes from setAlpha alone, since the colour's alpha byte
    // is 0.
    EXPECT_EQ(v.a, 128);
  }
}

TEST_F(SpriteTest, DrawsOncePerCameraAndNotAtAllWhenHidden) {
  backend::NullRenderer renderer;
  harness.engine().renderer = &renderer;
  auto hud = std::make_shared<flx::Camera>();
  auto unlisted = std::make_shared<flx::Camera>();
  flx::G::cameras().add(hud);
  auto onBoth = std::make_shared<Sprite>();
  onBoth->makeGraphic(4, 4);
  auto onHudAndStray = std::make_shared<Sprite>();
  onHudAndStray->makeGraphic(4, 4);
  // unlisted was never added to the engine's cameras, so naming it here must not yield a draw.
  // onBoth names no camera and shows on the main one and the hud.
  onHudAndStray->cameras = {hud, unlisted};
  struct Hide {
    const char* what;
    std::function<void(Sprite&)> apply;
  };
  // Each entry is a separate reason to skip a sprite, applied before it joins the state. The last
  // two leave the sprite visible and existing but with no usable area.
  const Hide hides[] = {{"invisible", [](Sprite& s) { s.visible = false; }},
                        {"killed", [](Sprite& s) { s.kill(); }},
                        {"alpha 0", [](Sprite& s) { s.setAlpha(0); }},
                        {"frameless", [](Sprite& s) { s.destroy(); }},
                        {"0x0 graphic", [](Sprite& s) { s.makeGraphic(0, 0); }},
                        {"NaN scale", [](Sprite& s) { s.scale.x = std::nan(""); }}};
  auto& state = *harness.engine().state();
  state.add(onBoth);
  state.add(onHudAndStray);
  renderer.clear();
  harness.step();
  EXPECT_EQ(renderer.quadCommands().size(), 2u) << "main + hud; the hud merges both sprites";
  for (const Hide& hide : hides) {
    auto sprite = std::make_shared<Sprite>();
    sprite->makeGraphic(4, 4, 0xFF00FF00);
    hide.apply(*sprite);
    // Removes the sprites of the round before, so a quad recorded now would belong to this one.
    state.clear();
    state.add(sprite);
    renderer.clear();
    harness.step();
    EXPECT_TRUE(renderer.quadCommands().empty()) << hide.what;
  }
}

TEST_F(SpriteTest, GraphicsOfTheOldStateAreDroppedAfterASwitch) {
  gfx::GraphicCache& cache = flx::G::bitmap();
  // Never added to a state, but this pointer keeps it alive across the switch, so its graphic is
  // still in use and must stay cached.
  auto held = std::make_shared<Sprite>();
  held->makeGraphic(3, 3, 0xFFFF0000);
  auto inOldState = std::make_shared<Sprite>();
  inOldState->makeGraphic(5, 5, 0xFF0000FF);
  harness.engine().state()->add(inOldState);
  // Leaves the old state as the only owner; a pointer kept here would hold the sprite, like the
  // one above, beyond the end of its state.
  inOldState.reset();
  flx::G::switchState(std::make_shared<flx::State>());
  harness.step();
  EXPECT_FALSE(cache.exists(gfx::GraphicCache::makeGraphicKey(5, 5, 0xFF0000FF)));
  EXPECT_TRUE(cache.exists(gfx::GraphicCache::makeGraphicKey(3, 3, 0xFFFF0000)));
}

TEST(ObjectMotion, VelocityRuleAndHalfStepIntegration) {
  // Velocity, acceleration, drag, limit, elapsed seconds and result. Drag takes 300 * 0.25 = 75
  // off: 100 becomes 25, but 25 stops at 0 instead of reaching -50. In the last row acceleration
  // is set, so drag is left out and 100 + 50 gives 150.
  const struct {
    double v, a, drag, max, e, expected;
  } cases[] = {
      {0, 100, 0, 10000, 0.5, 50},    // acceleration
      {100, 0, 300, 10000, 0.25, 25},  // drag slows
      {25, 0, 300, 10000, 0.25, 0},    // drag stops at 0, never crosses
      {-25, 0, 300, 10000, 0.25, 0},
      {0, 1000, 0, 50, 1, 50},         // clamped
      {0, -1000, 0, 50, 1, -50},
      {0, 1000, 0, 0, 1, 1000},        // max 0: no limit
      {100, 50, 300, 10000, 1, 150},   // drag only without acceleration
  };
  for (const auto& c : cases) {
    EXPECT_EQ(flx::Object::computeVelocity(c.v, c.a, c.drag, c.max, c.e), c.expected)
        << c.v << " " << c.a << " " << c.drag;
  }

  flx::Object falling;
  falling.acceleration.y = 100;
  // Each step moves by the mean of the old and new velocity: 25 * 0.5 = 12.5, then 75 * 0.5 =
  // 37.5, together 50. Using only the new velocity would give 25 + 50 = 75.
  falling.update(0.5);
  falling.update(0.5);
  EXPECT_EQ(falling.velocity.y, 100);
  EXPECT_EQ(falling.y, 50) << "exact for constant acceleration";

  flx::Object sliding;
  sliding.velocity.x = 100;
  sliding.drag.x = 300;
  // The velocity drops from 100 to 25, so the mean of 62.5 over 0.25 s moves it 15.625. The next
  // step goes from 25 to 0 and adds 12.5 * 0.25 = 3.125.
  sliding.update(0.25);
  EXPECT_EQ(sliding.x, 15.625);
  EXPECT_EQ(sliding.velocity.x, 25);
  sliding.update(0.25);
  EXPECT_EQ(sliding.x, 18.75);
  EXPECT_EQ(sliding.velocity.x, 0);

  flx::Object still;
  // Turns off the built-in motion, so the velocity set below must not change the position.
  still.moves = false;
  still.velocity.set(5, 5);
  still.update(1);
  EXPECT_EQ(still.x, 0);
}

}  // namespace
