#include "Main.h"

#include <gtest/gtest.h>

#include <string_view>
#include <vector>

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
    EXPECT_EQ(Main::novid, c.novid);
    EXPECT_EQ(Main::glimbymode, c.glimbymode);
    EXPECT_TRUE(h.hasTrace("-=Args=-"));
    EXPECT_TRUE(h.hasTrace(std::string("novid: ") + (c.novid ? "true" : "false")));
    EXPECT_TRUE(h.hasTrace(std::string("glimbymode: ") + (c.glimbymode ? "true" : "false")));
  }
  Main::novid = Main::glimbymode = false;
}

}  // namespace
