// A timed window alone: open for its time, and closed only by the timer of
// its newest opening.
#include "play/TimedWindow.h"

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "flx/core/Basic.h"
#include "source/GameTest.h"

namespace {

class TimedWindowTest : public GameTest {
 protected:
  play::TimedWindow window;
  std::shared_ptr<flx::Basic> owner = std::make_shared<flx::Basic>();
};

TEST_F(TimedWindowTest, IsOpenForItsTime) {
  window.openFor(1.0 / 24, *owner);
  EXPECT_TRUE(window.open);
  EXPECT_EQ(window.generation, 1);
  h.stepFor(0.03);
  EXPECT_TRUE(window.open);
  h.stepFor(0.02);
  EXPECT_FALSE(window.open);
}

// A short window opened after a long one ends it early, a long one opened
// after a short one keeps it.
TEST_F(TimedWindowTest, ClosesOnlyWithTheNewestTimer) {
  struct Case {
    double first, gap, second;
    std::vector<std::pair<double, bool>> openAt;  // seconds after the first
  };
  const Case cases[] = {
      {1.0 / 12, 0.02, 1.0 / 24, {{0.05, true}, {0.07, false}, {0.09, false}}},
      {1.0 / 24, 0.02, 1.0 / 12, {{0.035, true}, {0.06, true}, {0.085, true}, {0.11, false}}},
      {1.0 / 24, 0.0, 1.0 / 24, {{0.03, true}, {0.05, false}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.first << " then " << c.second);
    owner = std::make_shared<flx::Basic>();  // the last case's timers stop with theirs
    window = {};
    double now = 0;
    window.openFor(c.first, *owner);
    h.stepFor(c.gap);
    now += c.gap;
    window.openFor(c.second, *owner);
    EXPECT_EQ(window.generation, 2);
    for (const auto& [at, open] : c.openAt) {
      h.stepFor(at - now);
      now = at;
      EXPECT_EQ(window.open, open) << at;
    }
  }
}

TEST_F(TimedWindowTest, StopsWithItsOwner) {
  window.openFor(1.0 / 24, *owner);
  owner->destroy();
  h.stepFor(0.1);
  EXPECT_TRUE(window.open) << "no timer is left to close it";
}

}  // namespace
