#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <ostream>
#include <utility>
#include <vector>

#include "backend/null/NullRenderer.h"
#include "flx/camera/Camera.h"
#include "flx/camera/CameraFrontEnd.h"
#include "flx/core/G.h"
#include "flx/core/State.h"
#include "gfx/Bitmap.h"
#include "rt/Error.h"
#include "shell/GameStatics.h"
#include "source/GameTest.h"
#include "testkit/Harness.h"
#include "transition/BasicTransition.h"
#include "transition/CustomTransition.h"
#include "transition/data/SodaCan.h"
#include "transition/data/SodaIn.h"
#include "transition/data/SodaOut.h"
#include "transition/data/WeirdBounceIn.h"
#include "transition/data/WeirdBounceOut.h"

namespace {

using transition::BasicTransition;
using transition::CustomTransition;
using namespace transition::data;

class TransitionTest : public GameTest {
 protected:
  TransitionTest() {
    // Steps of 10 ms, so that the moments below fall on whole steps.
    flx::G::setUpdateFramerate(100);
    h.step();
  }

  /// Steps until `seconds` of tween time have passed since the start (the
  /// step after a transition is started is its first tween update).
  void stepTo(double seconds) {
    while (elapsed_ < seconds - 1e-9) {
      h.step();
      elapsed_ += h.stepElapsed();
    }
  }

  std::shared_ptr<flx::State> next = std::make_shared<flx::State>();

 private:
  double elapsed_ = 0;
};

TEST_F(TransitionTest, APlainTransitionEndsInsideTheStart) {
  auto in = std::make_shared<BasicTransition>();
  CustomTransition::transition(in, nullptr);
  EXPECT_FALSE(in->exists);
  EXPECT_TRUE(flx::G::state()->contains(in));
  EXPECT_FALSE(h.engine().switchRequested());

  auto out = std::make_shared<BasicTransition>();
  CustomTransition::transition(out, next);
  EXPECT_TRUE(h.engine().switchRequested());
  h.step();
  EXPECT_EQ(flx::G::state(), next);
}

TEST_F(TransitionTest, PlaysOnATransparentCameraAboveTheOthersThatNothingElseDrawsOn) {
  const auto stateCamera = flx::G::camera();
  auto first = std::make_shared<WeirdBounceOut>(0.6);
  auto second = std::make_shared<SodaIn>(0.6);
  CustomTransition::transition(first, next);
  CustomTransition::transition(second, nullptr);

  const auto& cameras = flx::G::cameras().list();
  ASSERT_EQ(cameras.size(), 3u);
  EXPECT_EQ(cameras[0], stateCamera);
  EXPECT_EQ(first->cameras, flx::CameraList{cameras[1]});
  EXPECT_EQ(second->cameras, flx::CameraList{cameras[2]});
  EXPECT_EQ(cameras[1]->bgColor.alpha(), 0);
  EXPECT_EQ(flx::G::cameras().defaults(), flx::CameraList{stateCamera});
  h.step();
  EXPECT_EQ(first->blockThing->cameras, first->cameras);
  EXPECT_EQ(second->soda->cameras, second->cameras);
}

TEST_F(TransitionTest, AMissingEffectIsAnError) {
  EXPECT_THROW(CustomTransition::transition(nullptr, next), rt::Error);
}

// The can hands the renderer its whole image, centred on the screen and
// scaled about its centre, however far it is zoomed in: cutting away what
// lies off the screen is the renderer's job.
TEST(SodaCan, StandsCentredAndScalesAboutItsCentre) {
  testkit::Harness h(nullptr, testkit::Harness::Rendering::RECORD);
  initStatics(h.engine().random());
  h.step();
  auto can = std::make_shared<SodaCan>(1);
  flx::G::state()->add(can);
  const double halfWidth = can->frameWidth() / 2.0;
  const double halfHeight = can->frameHeight() / 2.0;
  for (double scale : {0.214, 1.0, 32.0}) {
    SCOPED_TRACE(scale);
    can->scale.set(scale, scale);
    h.recorder()->clear();
    h.step();
    std::vector<backend::NullRenderer::Command> quads = h.recorder()->quadCommands();
    std::erase_if(quads, [&](const auto& quad) { return quad.graphic != can->graphic().get(); });
    ASSERT_EQ(quads.size(), 1u);
    float left = 1e9f, right = -1e9f, top = 1e9f, bottom = -1e9f;
    for (const auto& vertex : quads[0].vertices) {
      left = std::min(left, vertex.x);
      right = std::max(right, vertex.x);
      top = std::min(top, vertex.y);
      bottom = std::max(bottom, vertex.y);
      EXPECT_TRUE(vertex.u == 0 || vertex.u == 1) << vertex.u;
      EXPECT_TRUE(vertex.v == 0 || vertex.v == 1) << vertex.v;
    }
    EXPECT_NEAR(left, 640 - halfWidth * scale, 1e-2 * scale);
    EXPECT_NEAR(right, 640 + halfWidth * scale, 1e-2 * scale);
    EXPECT_NEAR(top, 360 - halfHeight * scale, 1e-2 * scale);
    EXPECT_NEAR(bottom, 360 + halfHeight * scale, 1e-2 * scale);
  }
  initStatics(h.engine().random());
}

// Zoomed out, the can's picture is smaller than the screen: the wipe still
// covers all of it, in and out, wherever the can's window does not reach.
struct WipeMoment {
  const char* name;
  std::function<std::shared_ptr<BasicTransition>()> make;
  bool out;
  std::vector<double> at;  // seconds since the start
};

void PrintTo(const WipeMoment& wipe, std::ostream* out) { *out << wipe.name; }

class SodaWipe : public ::testing::TestWithParam<WipeMoment> {
 protected:
  SodaWipe() {
    initStatics(h.engine().random());
    flx::G::setUpdateFramerate(100);
    h.step();
  }
  ~SodaWipe() override { initStatics(h.engine().random()); }

  testkit::Harness h{nullptr, testkit::Harness::Rendering::SOFTWARE};
};

TEST_P(SodaWipe, CoversTheWholeScreenOnceTheWindowHasLeftTheCorners) {
  constexpr std::uint32_t kScreenBelow = 0xFFFF00FF;
  flx::G::camera()->bgColor = kScreenBelow;
  const WipeMoment& wipe = GetParam();
  CustomTransition::transition(wipe.make(), wipe.out ? std::make_shared<flx::State>() : nullptr);
  double elapsed = 0;
  for (double at : wipe.at) {
    SCOPED_TRACE(at);
    while (elapsed < at - 1e-9) {
      h.step();
      elapsed += h.stepElapsed();
    }
    const gfx::Bitmap frame = h.renderFrame();
    ASSERT_EQ(frame.width(), 1280);
    // The screen's border, two pixels deep, corners included.
    std::vector<std::pair<int, int>> samples;
    for (int x = 0; x < 1280; ++x) {
      for (int y : {0, 1, 718, 719}) samples.emplace_back(x, y);
    }
    for (int y = 0; y < 720; ++y) {
      for (int x : {0, 1, 1278, 1279}) samples.emplace_back(x, y);
    }
    int uncovered = 0;
    for (auto [x, y] : samples) {
      const std::uint32_t pixel = frame.getPixel32(x, y);
      if (((pixel >> 16) & 0xFF) > 8 || (pixel & 0xFF) > 8) ++uncovered;
    }
    EXPECT_EQ(uncovered, 0) << "pixels of the screen below show around the can";
  }
}

INSTANTIATE_TEST_SUITE_P(
    Effects, SodaWipe,
    ::testing::Values(
        // The can's window, 300 px of the image high, reaches the screen's
        // top and bottom edges from a scale of 2.4: about 0.3 s into either
        // zoom. The picture is smaller than the screen below a scale of
        // 0.3125, in the first and last 0.14 s.
        WipeMoment{"SodaIn", [] { return std::make_shared<SodaIn>(0.6); }, false,
                   {0, 0.05, 0.1, 0.12, 0.15, 0.2, 0.28}},
        WipeMoment{"SodaOut", [] { return std::make_shared<SodaOut>(0.6); }, true,
                   {0.32, 0.4, 0.46, 0.48, 0.5, 0.53, 0.56, 0.59}}),
    [](const ::testing::TestParamInfo<WipeMoment>& info) { return info.param.name; });

struct Moment {
  double at;       // seconds since the start
  double value;    // the watched field then
  bool finished;   // destroyed (in), or the switch requested or made (out)
};

struct Timeline {
  const char* name;
  std::function<std::shared_ptr<BasicTransition>()> make;
  bool out;
  std::function<double(BasicTransition&)> watch;
  std::vector<Moment> moments;
};

void PrintTo(const Timeline& timeline, std::ostream* out) { *out << timeline.name; }

class TransitionTimeline : public TransitionTest, public ::testing::WithParamInterface<Timeline> {};

TEST_P(TransitionTimeline, FollowsItsTimeline) {
  const Timeline& timeline = GetParam();
  auto effect = timeline.make();
  CustomTransition::transition(effect, timeline.out ? next : nullptr);
  for (const Moment& moment : timeline.moments) {
    stepTo(moment.at);
    SCOPED_TRACE(moment.at);
    EXPECT_NEAR(timeline.watch(*effect), moment.value, 0.02);
    if (timeline.out) {
      EXPECT_EQ(h.engine().switchRequested() || flx::G::state() == next, moment.finished);
    } else {
      EXPECT_EQ(!effect->exists, moment.finished);
    }
  }
}

double panelAlpha(BasicTransition& effect) {
  if (auto* in = dynamic_cast<SodaIn*>(&effect)) return in->blockThing->alpha();
  return dynamic_cast<SodaOut&>(effect).blockThing->alpha();
}
double sodaScale(BasicTransition& effect) {
  if (auto* in = dynamic_cast<SodaIn*>(&effect)) return in->soda->scale.x;
  return dynamic_cast<SodaOut&>(effect).soda->scale.x;
}
double panelX(BasicTransition& effect) {
  if (auto* in = dynamic_cast<WeirdBounceIn*>(&effect)) return in->blockThing->x;
  return dynamic_cast<WeirdBounceOut&>(effect).blockThing->x;
}

INSTANTIATE_TEST_SUITE_P(
    Effects, TransitionTimeline,
    ::testing::Values(
        // The panel is gone after the first sixth; the can zooms on to 32.
        Timeline{"SodaInPanel", [] { return std::make_shared<SodaIn>(0.6); }, false, panelAlpha,
                 {{0, 1, false}, {0.05, 0.5, false}, {0.11, 0, false}, {0.59, 0, false}, {0.61, 0, true}}},
        Timeline{"SodaInZoom", [] { return std::make_shared<SodaIn>(0.6); }, false, sodaScale,
                 {{0, 0.214, false}, {0.3, 0.214 + (32 - 0.214) * std::pow(0.5, 4), false}, {0.61, 32, true}}},
        // The panel stays clear until the last sixth and is black at the switch.
        Timeline{"SodaOutPanel", [] { return std::make_shared<SodaOut>(0.6); }, true, panelAlpha,
                 {{0.1, 0, false}, {0.49, 0, false}, {0.55, 0.5, false}, {0.59, 0.9, false}, {0.61, 1, true}}},
        Timeline{"SodaOutZoom", [] { return std::make_shared<SodaOut>(0.6); }, true, sodaScale,
                 {{0, 32, false}, {0.3, 32 + (0.214 - 32) * (1 - std::pow(0.5, 4)), false}, {0.61, 0.214, true}}},
        // Holds for 0.2 s, then slides off to the left: 0.8 s in all.
        Timeline{"WeirdBounceIn", [] { return std::make_shared<WeirdBounceIn>(0.6); }, false, panelX,
                 {{0, 0, false}, {0.19, 0, false}, {0.5, -1280 * (1 - std::pow(0.5, 4)), false},
                  {0.79, -1280, false}, {0.81, -1280, true}}},
        Timeline{"WeirdBounceOut", [] { return std::make_shared<WeirdBounceOut>(0.6); }, true, panelX,
                 {{0, -1280, false}, {0.3, -1280 * std::pow(0.5, 4), false}, {0.59, 0, false}, {0.61, 0, true}}}),
    [](const ::testing::TestParamInfo<Timeline>& info) { return info.param.name; });

}  // namespace
