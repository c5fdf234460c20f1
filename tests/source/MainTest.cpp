/*
 * Builds Main on a test harness and checks what its constructor leaves behind: two static switches
 * read from the arguments, traces of them, and a hidden frame counter in the display list. The
 * static counter pointer is cleared when Main goes; the switches outlive it.
 */
#include "Main.h"

#include <gtest/gtest.h>

#include <memory>
#include <string_view>
#include <vector>

#include "flx/display/DisplayList.h"
#include "flx/display/FPS.h"
#include "testkit/Harness.h"

namespace {

TEST(MainTest, SwitchesMatchWholeArgumentsExactly) {
  struct Case {
    std::vector<std::string_view> args;
    bool novid;
    bool glimbymode;
  };
  const std::vector<Case> cases = {
      {{}, false, false},
      {{"-novid"}, true, false},
      {{"-glimbymode", "-novid"}, true, true},
      {{"-GlimbyMode", "--glimbymode", "-novidx", "novid"}, false, false},
  };
  for (const Case& c : cases) {
    testkit::Harness h;
    Main main(h.engine(), h.clock(), c.args);
    // The last case follows one that set both switches, so it also shows that Main writes false
    // rather than leaving old values.
    EXPECT_EQ(Main::novid, c.novid);
    EXPECT_EQ(Main::glimbymode, c.glimbymode);
    EXPECT_TRUE(h.hasTrace("-=Args=-"));
    EXPECT_TRUE(h.hasTrace(std::string("novid: ") + (c.novid ? "true" : "false")));
    EXPECT_TRUE(h.hasTrace(std::string("glimbymode: ") + (c.glimbymode ? "true" : "false")));
  }
  // Statics outlast the test, so later ones must find them off.
  Main::novid = Main::glimbymode = false;
}

TEST(MainTest, TheHiddenFrameCounterCountsTheEnginesFramesWhileMainLives) {
  testkit::Harness h;
  {
    Main main(h.engine(), h.clock(), {});
    const std::shared_ptr<flx::FPS> fps = Main::fpsDisplay;
    ASSERT_NE(fps, nullptr);
    EXPECT_FALSE(fps->visible);
    EXPECT_EQ(fps->x, 10);
    EXPECT_EQ(fps->y, 3);
    EXPECT_EQ(fps->textColor, 0xFFFFFFu);
    EXPECT_TRUE(flx::G::displayList().contains(*fps));
    h.step(3);
    EXPECT_EQ(fps->currentFPS(), 3) << "every frame the engine draws is counted";
  }
  EXPECT_EQ(Main::fpsDisplay, nullptr);
}

}  // namespace
