/*
 * Checks that the display list announces a child once, calls it each frame until it is removed,
 * and copes with removals made during that pass. Recorder logs its calls, and its onFrame hook
 * lets a child change the list while it is being walked.
 */
#include "flx/display/DisplayList.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "testkit/Harness.h"

namespace {

class Recorder : public flx::DisplayObject {
 public:
  Recorder(std::vector<std::string>& log, std::string name) : log_(log), name_(std::move(name)) {}
  void onAddedToStage() override { log_.push_back(name_ + " added"); }
  void enterFrame() override {
    log_.push_back(name_ + " frame");
    // Logged before the hook runs, so a child that removes itself still leaves an entry for that
    // frame.
    if (onFrame) onFrame();
  }
  std::function<void()> onFrame;

 private:
  std::vector<std::string>& log_;
  std::string name_;
};

TEST(DisplayList, ChildrenAreToldOnceWhenAddedAndCalledEveryDrawnFrameUntilRemoved) {
  testkit::Harness h;
  h.step();
  std::vector<std::string> log;
  auto a = std::make_shared<Recorder>(log, "a");
  auto b = std::make_shared<Recorder>(log, "b");
  auto& list = flx::G::displayList();
  list.addChildBelowMouse(a);
  list.addChildBelowMouse(a);
  list.addChildBelowMouse(b);
  EXPECT_EQ(log, (std::vector<std::string>{"a added", "b added"}));

  // a removes b in the frame: b is not called; a removes itself later.
  a->onFrame = [&] { list.removeChild(*b); };
  log.clear();
  h.step();
  EXPECT_EQ(log, (std::vector<std::string>{"a frame"}));
  EXPECT_FALSE(list.contains(*b));
  a->onFrame = [&] { list.removeChild(*a); };
  h.step();
  log.clear();
  h.step();
  EXPECT_TRUE(log.empty());
}

TEST(DisplayList, TheTimerCountsTheSteppedGameTimeInMilliseconds) {
  testkit::Harness h;
  auto& list = flx::G::displayList();
  EXPECT_EQ(list.timerMs(), 0);
  // At 144 steps a second this is one second of game time; the tolerance of 1 ms allows for
  // rounding.
  h.step(144);
  EXPECT_NEAR(static_cast<double>(list.timerMs()), 1000, 1);
}

}  // namespace
