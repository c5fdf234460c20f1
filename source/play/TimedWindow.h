#pragma once
// A flag that stays set for a while after something happened. Every opening
// is a new generation, and only the timer of the newest one clears the flag:
// a short window opened during a long one ends it early, a long one opened
// during a short one keeps it open.

namespace flx {
class Basic;
}

namespace play {

struct TimedWindow {
  bool open = false;
  /// Counts the openings; the window's timer knows the one it closes.
  int generation = 0;

  /// Sets `open` for `seconds`, on a timer that `owner` owns (it stops
  /// with it), so the window must live as long as its owner.
  void openFor(double seconds, flx::Basic& owner);
};

}  // namespace play
