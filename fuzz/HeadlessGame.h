#pragma once
// The game without a window for the entries that need its screens: one
// harness for the whole run (draws recorded, so each one works out its
// vertices), so that sheets and fonts load once rather than per input.
#include <functional>

#include "testkit/Harness.h"

namespace fuzz {

class HeadlessGame {
 public:
  /// The run's game, back at a start for a new input: its state emptied,
  /// no tween or timer running, the music stopped, the game's statics at
  /// their program-start values, an empty save in memory, fixed time
  /// steps, no traces.
  static HeadlessGame& fresh();

  HeadlessGame(const HeadlessGame&) = delete;
  HeadlessGame& operator=(const HeadlessGame&) = delete;
  ~HeadlessGame();

  testkit::Harness& harness() { return harness_; }
  /// Each step lasts `seconds` of game time from now on.
  void setStepSeconds(double seconds);
  /// Steps until `done` holds, at most `steps` times; whether it held.
  bool stepUntil(const std::function<bool()>& done, int steps);

 private:
  HeadlessGame() = default;
  void reset();

  testkit::Harness harness_{nullptr, testkit::Harness::Rendering::RECORD};
};

}  // namespace fuzz
