/*
 * Runs entries that return or throw through the guard and checks both the exit code handed back
 * and the text left on stderr.
 */
#include "shell/EntryGuard.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "rt/Error.h"

namespace {

TEST(EntryGuardTest, TheEntryEndsWithItsResultAnExitCodeOrMinusOneAfterTheErrorBox) {
  struct Case {
    const char* name;
    std::function<int()> entry;
    int code;
    std::string shown;  // what the error box printed on stderr
  };
  const Case cases[] = {
      {"the loop's result", [] { return 3; }, 3, ""},
      {"an exit request", []() -> int { throw rt::ExitRequest{0}; }, 0, ""},
      {"an error", []() -> int { throw rt::Error("chart assets/data/x/x.json: no \"song\""); }, -1,
       "Error: chart assets/data/x/x.json: no \"song\"\n"},
      {"a thrown object without text", []() -> int { throw 42; }, -1, "Error: null\n"},
  };
  for (const Case& c : cases) {
    // The capture has to begin before the guarded call, which is when the text is printed;
    // fetching it ends the capture, so the next case starts empty.
    testing::internal::CaptureStderr();
    const int code = runGuarded(c.entry);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), c.shown) << c.name;
    EXPECT_EQ(code, c.code) << c.name;
  }
}

}  // namespace
