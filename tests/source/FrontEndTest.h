#pragma once
// The shape of a front-end screen test: the game's statics at their
// program-start values, a headless harness that starts with the screen
// under test, saves in memory, and background jobs kept until the test runs
// them (a fake worker), so caching is stepped frame by frame.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "flx/core/Random.h"
#include "flx/core/Save.h"
#include "loading/BackgroundJobs.h"
#include "platform/Assets.h"
#include "platform/MemorySaveStore.h"
#include "rt/Json.h"
#include "shell/GameStatics.h"
#include "testkit/Harness.h"

class FrontEndTest : public ::testing::Test {
 protected:
  FrontEndTest() { resetStatics(); }
  ~FrontEndTest() override {
    harness.reset();
    resetStatics();
  }

  /// Starts the harness with `first`; `savedData` (JSON) is what the slot
  /// "data" holds before the screen binds it. With `realWorker` jobs get
  /// their own thread, as in the game.
  void start(testkit::Harness::StateFactory first, const std::string& savedData = "", bool realWorker = false) {
    // The old harness goes first: each one restores the engine that was
    // current when it was made.
    harness.reset();
    harness = std::make_unique<testkit::Harness>(std::move(first));
    if (!savedData.empty()) store().slots[{"", "data"}] = savedData;
    if (realWorker) return;
    harness->engine().service<BackgroundJobs>().setRunner(
        [this](BackgroundJobs::Job job) { pendingJobs.push_back(std::move(job)); });
  }

  platform::MemorySaveStore& store() {
    return static_cast<platform::MemorySaveStore&>(*harness->engine().service<flx::Save>().store());
  }
  /// The slot "data" as last flushed, or null.
  rt::Value flushedData() {
    auto found = store().slots.find({"", "data"});
    return found == store().slots.end() ? rt::Value() : rt::parseJson(found->second, "data");
  }

  /// Runs the worker jobs started so far.
  void runPendingJobs() {
    auto jobs = std::move(pendingJobs);
    pendingJobs.clear();
    for (auto& job : jobs) job();
  }

  /// Steps until `done` holds (checked after each step); false after
  /// `maxSteps` without.
  bool stepUntil(const std::function<bool()>& done, int maxSteps = 2000) {
    for (int i = 0; i < maxSteps; ++i) {
      harness->step();
      if (done()) return true;
    }
    return false;
  }

  /// Steps, a millisecond apart, until `done` holds; false after `timeout`
  /// of real time. A real worker runs at the machine's pace, not the
  /// harness's clock.
  bool stepUntilInRealTime(const std::function<bool()>& done,
                           std::chrono::seconds timeout = std::chrono::seconds(120)) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (std::chrono::steady_clock::now() < deadline) {
      harness->step();
      if (done()) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return false;
  }

  template <typename T>
  T* stateAs() {
    return dynamic_cast<T*>(harness->engine().state().get());
  }

  std::unique_ptr<testkit::Harness> harness;
  std::vector<BackgroundJobs::Job> pendingJobs;

 private:
  static void resetStatics() {
    flx::Random random(1);
    initStatics(random);
    // The asset library outlives the engines; songs cached by one test
    // must not count for the next.
    platform::Assets::clearPrefix("assets/music/");
  }
};
