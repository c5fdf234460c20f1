/*
 * Checks a camera's geometry and its timed effects, then the list that owns the cameras and the
 * order in which they are drawn. The camera tests advance a standalone camera by hand with
 * update(), so elapsed times are exact. The front-end tests go through the harness, where a step
 * advances the effects and then draws. Expected positions rest on a 1280 × 720 game, and expected
 * shares and opacities on steps of 1/144 s.
 */
#include <gtest/gtest.h>

#include <memory>

#include "backend/null/NullRenderer.h"
#include "flx/camera/Camera.h"
#include "flx/camera/CameraFrontEnd.h"
#include "flx/core/G.h"
#include "flx/core/State.h"
#include "flx/display/Object.h"
#include "testkit/Harness.h"

namespace {

using flx::Camera;
using flx::Point;

class CameraTest : public ::testing::Test {
 protected:
  testkit::Harness harness;
  Camera camera;
  int calls = 0;
  // A callback that counts its runs. The total carries on through a test, so later checks include
  // earlier effects.
  std::function<void()> count() {
    return [this] { ++calls; };
  }
};

TEST_F(CameraTest, ZoomScalesAboutTheCentreOfTheCameraRect) {
  const struct {
    double x, y, zoom;
    Point in, out;
  } cases[] = {
      {0, 0, 1, {10, 20}, {10, 20}},      {0, 0, 2, {640, 360}, {640, 360}},
      {0, 0, 2, {0, 0}, {-640, -360}},    {0, 0, 0.5, {0, 0}, {320, 180}},
      {100, 50, 1, {0, 0}, {100, 50}},    {100, 50, 2, {640, 360}, {740, 410}},
  };
  for (const auto& c : cases) {
    // A width and height of 0 stand for the whole game size, so the centre is (640, 360). At zoom
    // 2 the point 0 goes to 640 + (0 - 640) × 2 = -640, and the camera's own position is added
    // after that.
    Camera view(c.x, c.y, 0, 0, c.zoom);
    const gfx::Point p = view.transform().apply(c.in);
    EXPECT_DOUBLE_EQ(p.x, c.out.x) << c.zoom;
    EXPECT_DOUBLE_EQ(p.y, c.out.y) << c.zoom;
  }
  // A zoom of 0 stands for the default of 1.
  EXPECT_EQ(Camera(0, 0, 0, 0, 0).zoom, 1);
}

TEST_F(CameraTest, LockOnSnapsWithTheDefaultLerpAndKeepsTheTargetAboveCentre) {
  auto target = std::make_shared<flx::Object>(1000, 500, 20, 40);
  camera.follow(target);
  EXPECT_DOUBLE_EQ(camera.followLerp, 60.0 / 144);
  // The lerp is scaled to the step: 60/144 × 144/60 = 1, so a single update covers the whole
  // distance.
  camera.update(1.0 / 144);
  // Deadzone ((1280 - 20) / 2, (720 - 40) / 2 - 40 / 4) = (630, 330).
  EXPECT_EQ(camera.scroll, Point(1000 - 630, 500 - 330));
  camera.follow(nullptr);
  target->x = 0;
  camera.update(1.0 / 144);
  EXPECT_EQ(camera.scroll, Point(370, 170)) << "no target: the scroll stays";
}

TEST_F(CameraTest, SmallLerpMovesAShareOfTheWayEachUpdate) {
  auto target = std::make_shared<flx::Object>(0, 0, 0, 0);
  camera.follow(target, Camera::FollowStyle::LOCKON, 0.004);
  // The target has no size, so its deadzone starts at half the width: 1640 - 640 = 1000. Moving it
  // after follow() leaves the scroll to start from 0.
  target->x = 640 + 1000;  // the scroll target is x 1000
  camera.update(1.0 / 144);
  // The share is 0.0096. The first update moves 9.6 pixels, the second 0.0096 of the remaining
  // 990.4, ending near 19.108.
  const double share = 0.004 * 144 / 60;
  EXPECT_NEAR(camera.scroll.x, 1000 * share, 1e-9);
  camera.update(1.0 / 144);
  EXPECT_NEAR(camera.scroll.x, 1000 * share + (1000 - 1000 * share) * share, 1e-9);
}

TEST_F(CameraTest, FocusOnCentresThePoint) {
  camera.focusOn({100, 200});
  EXPECT_EQ(camera.scroll, Point(100 - 640, 200 - 360));
}

TEST_F(CameraTest, FlashFadesOutLinearlyAndIgnoresAnotherUnlessForced) {
  camera.flash(flx::Color::WHITE, 1, count());
  camera.update(0.25);
  EXPECT_DOUBLE_EQ(camera.flashAlpha(), 0.75);
  // Had this replaced the running flash, the next update would leave 1 - 0.25 / 4 = 0.9375, not
  // 0.5.
  camera.flash(flx::Color::RED, 4);  // ignored: one is showing
  camera.update(0.25);
  EXPECT_DOUBLE_EQ(camera.flashAlpha(), 0.5);
  camera.update(0.5);
  EXPECT_EQ(camera.flashAlpha(), 0);
  EXPECT_EQ(calls, 1);
  camera.flash(flx::Color::WHITE, 1, count());
  camera.update(0.5);
  // Forcing restarts at full opacity and drops the pending callback, so the count stays at 1 after
  // this flash ends.
  camera.flash(flx::Color::WHITE, 2, nullptr, true);
  EXPECT_EQ(camera.flashAlpha(), 1);
  camera.update(2);
  EXPECT_EQ(calls, 1) << "a forced flash replaced the callback";
}

TEST_F(CameraTest, FinishedFadeOutStaysOpaqueAndFadeInClears) {
  camera.fade(flx::Color::BLACK, 0.5, false, count());
  camera.update(0.25);
  EXPECT_DOUBLE_EQ(camera.fadeAlpha(), 0.5);
  // A fade in starts opaque, so had this one been taken, the alpha would be close to 1 and the
  // fade still running after the next update.
  camera.fade(flx::Color::BLACK, 10, true);  // ignored while running
  camera.update(0.25);
  EXPECT_EQ(camera.fadeAlpha(), 1);
  EXPECT_FALSE(camera.fadeRunning());
  camera.update(5);
  EXPECT_EQ(camera.fadeAlpha(), 1) << "stays until the cameras reset";
  EXPECT_EQ(calls, 1);

  // A finished fade does not block a new one, even though its colour still covers the view; no
  // force is needed.
  camera.fade(flx::Color::BLACK, 1, true, count());
  EXPECT_EQ(camera.fadeAlpha(), 1);
  camera.update(0.75);
  EXPECT_DOUBLE_EQ(camera.fadeAlpha(), 0.25);
  camera.update(0.25);
  EXPECT_EQ(camera.fadeAlpha(), 0);
  EXPECT_EQ(calls, 2);
}

TEST_F(CameraTest, ShakeOffsetsStayWithinTheIntensityAndEnd) {
  // Fixes the random offsets, so that the check for some movement along x gives the same result on
  // each run.
  harness.engine().random().setCurrentSeed(7);
  camera.shake(0.01, 0.2, count());
  double largestX = 0;
  for (int i = 0; i < 20; ++i) {
    camera.update(0.01);
    largestX = std::max(largestX, std::abs(camera.shakeOffset().x));
    EXPECT_LE(std::abs(camera.shakeOffset().y), 0.01 * 720);
  }
  // The intensity is a share of the camera's size: at most 12.8 pixels across and 7.2 down.
  EXPECT_LE(largestX, 0.01 * 1280);
  EXPECT_GT(largestX, 0);
  // Twenty steps of 0.01 nominally fill the 0.2 s, but their floating-point sum can fall just
  // short, so the end is checked after one more.
  camera.update(0.01);
  EXPECT_EQ(camera.shakeOffset(), Point());
  EXPECT_EQ(calls, 1);
  // The shake moves what the camera draws, not where its rect is.
  camera.shake(0.5, 1, nullptr, false);
  camera.update(0.1);
  const gfx::Point moved = camera.transform().apply({0, 0});
  // At position 0 and zoom 1, the shake is all that moves the origin.
  EXPECT_DOUBLE_EQ(moved.x, camera.shakeOffset().x);
}

TEST(CameraFrontEnd, ListsDefaultsResetAndSwitch) {
  testkit::Harness harness;
  harness.step();
  flx::CameraFrontEnd& cameras = flx::G::cameras();
  ASSERT_EQ(cameras.list().size(), 1u);
  const auto first = cameras.camera();
  EXPECT_EQ(cameras.defaults(), cameras.list());

  auto hud = std::make_shared<Camera>();
  auto top = std::make_shared<Camera>();
  cameras.add(hud);
  // The false keeps this camera out of the defaults, though it is still listed and drawn last.
  cameras.add(top, false);
  EXPECT_EQ(cameras.list(), (flx::CameraList{first, hud, top}));
  EXPECT_EQ(cameras.defaults(), (flx::CameraList{first, hud}));
  cameras.setDefaultCameras({hud});
  EXPECT_EQ(harness.engine().defaultCameras, flx::CameraList{hud});

  // Removal destroys the camera and also takes it out of the defaults. hud was the sole default by
  // now, so none is left, while the first camera stays in the list.
  cameras.remove(hud);
  EXPECT_TRUE(hud->destroyed());
  EXPECT_TRUE(cameras.defaults().empty());
  EXPECT_EQ(cameras.camera(), first);

  // Resetting to a camera makes it the one camera and the one default, though top was in the list
  // before and not a default.
  cameras.reset(top);
  EXPECT_EQ(cameras.camera(), top);
  EXPECT_EQ(cameras.defaults(), flx::CameraList{top});

  // The switch takes effect in the next step, so the list is checked after it.
  flx::G::switchState(std::make_shared<flx::State>());
  harness.step();
  EXPECT_EQ(cameras.list().size(), 1u);
  EXPECT_NE(cameras.camera(), top) << "a switch starts over with a new camera";
}

TEST(CameraFrontEnd, CompositesCamerasInListOrderWithTheirFills) {
  testkit::Harness harness;
  backend::NullRenderer renderer;
  harness.engine().renderer = &renderer;
  harness.step();
  flx::CameraFrontEnd& cameras = flx::G::cameras();
  auto hud = std::make_shared<Camera>(10, 20, 100, 50);
  // Fully transparent, so no background fill is recorded for this camera; its single fill is the
  // flash.
  hud->bgColor = 0x00000000;
  auto hidden = std::make_shared<Camera>();
  hidden->visible = false;
  cameras.add(hud);
  cameras.add(hidden);
  cameras.camera()->fade(0xFF102030, 1);
  // The colour's own opacity scales the flash: 128 × 143/144 after one step is 127.1, which gives
  // the 127 below.
  hud->flash(0x80FFFFFF, 1);
  renderer.clear();  // only the next frame's commands are of interest
  harness.step();  // both effects advance one step before the frame draws

  using Kind = backend::NullRenderer::Kind;
  std::vector<Kind> kinds;
  for (const auto& command : renderer.commands()) kinds.push_back(command.kind);
  // The main camera sets its clip, then fills its background and its fade. The second sets its
  // clip and fills its flash. The invisible one adds nothing, and the last SET_CLIP removes the
  // clip before the frame ends.
  const std::vector<Kind> expected = {Kind::BEGIN_FRAME, Kind::SET_CLIP,  Kind::FILL_RECT,
                                      Kind::FILL_RECT,   Kind::SET_CLIP,  Kind::FILL_RECT,
                                      Kind::SET_CLIP,    Kind::END_FRAME};
  // Asserted because the checks below index into the commands by position.
  ASSERT_EQ(kinds, expected);
  const auto& commands = renderer.commands();
  EXPECT_EQ(commands[1].clip, (gfx::Rect{0, 0, 1280, 720}));
  EXPECT_EQ(commands[2].argb, 0xFF000000u) << "the opaque black background";
  EXPECT_EQ(commands[3].argb >> 24, 2u) << "fade-out one step in: 255 / 144, rounded";
  EXPECT_EQ(commands[3].argb & 0xFFFFFF, 0x102030u);
  EXPECT_EQ(commands[4].clip, (gfx::Rect{10, 20, 100, 50}));
  EXPECT_EQ(commands[5].rect, (gfx::Rect{10, 20, 100, 50}));
  EXPECT_EQ(commands[5].argb >> 24, 127u) << "half-opaque flash just begun";
  EXPECT_FALSE(commands[6].clip.has_value());
}

}  // namespace
