#include "UIStateExt.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "source/GameTest.h"
#include "flx/camera/CameraFrontEnd.h"
#include "transition/BasicTransition.h"

namespace {

// Remembers how it was made and played; ends only when told.
class RecordingTransition : public transition::BasicTransition {
 public:
  explicit RecordingTransition(std::vector<double> args = {}) : args(std::move(args)) {}
  void play() override { ++plays; }
  std::vector<double> args;
  int plays = 0;
};

class Screen : public UIStateExt {
 public:
  bool refuse = false;
  bool switchTo(const std::shared_ptr<flx::State>&) override { return !refuse; }
};

class UIStateExtTest : public GameTest {
 protected:
  // Makes the default pair record what they make.
  void installDefaults() {
    UIStateExt::defaultTransIn = [this](const std::vector<double>& args) {
      made.push_back(std::make_shared<RecordingTransition>(args));
      return made.back();
    };
    UIStateExt::defaultTransOut = UIStateExt::defaultTransIn;
    UIStateExt::defaultTransInArgs = {0.6};
    UIStateExt::defaultTransOutArgs = {0.7};
  }
  std::shared_ptr<Screen> enter(std::shared_ptr<Screen> screen = std::make_shared<Screen>()) {
    flx::G::switchState(screen);
    h.step();
    return screen;
  }
  bool holds(const std::shared_ptr<flx::State>& state, const std::shared_ptr<flx::Basic>& member) {
    for (const auto& m : state->members) {
      if (m == member) return true;
    }
    return false;
  }

  std::vector<std::shared_ptr<RecordingTransition>> made;
};

}  // namespace

TEST_F(UIStateExtTest, WithoutAnyTransitionTheSwitchHappensOnTheNextFrame) {
  struct Case {
    const char* name;
    bool defaultsInstalled;
    bool useDefaults;
  };
  const Case cases[] = {{"flags on, no defaults installed", false, true}, {"flags off", true, false}};
  for (const Case& c : cases) {
    if (c.defaultsInstalled) installDefaults();
    auto screen = std::make_shared<Screen>();
    screen->useDefaultTransIn = screen->useDefaultTransOut = c.useDefaults;
    enter(screen);
    const std::size_t camerasAfterCreate = flx::G::cameras().list().size();
    EXPECT_EQ(camerasAfterCreate, 1u) << c.name;

    auto next = std::make_shared<Screen>();
    next->useDefaultTransIn = c.useDefaults;
    screen->switchState(next);
    EXPECT_EQ(flx::G::state(), screen) << c.name << ": taken at the start of the next frame";
    h.step();
    EXPECT_EQ(flx::G::state(), next) << c.name;
    EXPECT_TRUE(made.empty()) << c.name;
  }
}

TEST_F(UIStateExtTest, ARefusedSwitchChangesNothing) {
  auto screen = enter();
  screen->useDefaultTransOut = false;
  screen->refuse = true;
  screen->switchState(std::make_shared<Screen>());
  h.step();
  EXPECT_EQ(flx::G::state(), screen);
}

TEST_F(UIStateExtTest, DefaultTransitionsPlayInOnCreateAndOutOnSwitch) {
  installDefaults();
  auto screen = enter();
  ASSERT_EQ(made.size(), 1u);
  const auto in = made[0];
  EXPECT_EQ(in->args, (std::vector<double>{0.6}));
  EXPECT_EQ(in->plays, 1);
  EXPECT_EQ(in->state, nullptr);
  EXPECT_TRUE(holds(screen, in));
  // The effect draws on a camera of its own above the others, which is no
  // default camera for the screen's objects.
  ASSERT_EQ(in->cameras.size(), 1u);
  EXPECT_EQ(flx::G::cameras().list().back(), in->cameras[0]);
  EXPECT_EQ(flx::G::cameras().list().size(), 2u);
  EXPECT_EQ(h.engine().defaultCameras.size(), 1u);

  auto next = std::make_shared<Screen>();
  screen->switchState(next);
  ASSERT_EQ(made.size(), 2u);
  EXPECT_EQ(made[1]->args, (std::vector<double>{0.7}));
  EXPECT_EQ(made[1]->state, next);
  EXPECT_EQ(made[1]->plays, 1);
  h.step();
  EXPECT_EQ(flx::G::state(), screen) << "the effect switches when it ends";
}

TEST_F(UIStateExtTest, AScreensOwnTransitionsComeBeforeTheDefaults) {
  installDefaults();
  auto screen = std::make_shared<Screen>();
  auto customIn = std::make_shared<RecordingTransition>();
  auto customOut = std::make_shared<RecordingTransition>();
  screen->customTransIn = customIn;
  screen->customTransOut = customOut;
  screen->useDefaultTransIn = screen->useDefaultTransOut = false;
  enter(screen);
  EXPECT_EQ(customIn->plays, 1);
  EXPECT_TRUE(holds(screen, customIn));

  auto next = std::make_shared<Screen>();
  screen->switchState(next);
  EXPECT_EQ(customOut->state, next);
  EXPECT_EQ(customOut->plays, 1);
  EXPECT_TRUE(made.empty());
}
