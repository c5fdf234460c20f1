#pragma once
// How the screens over the play state leave it: the running play state
// switches through its state base (with its out-transition), once. After
// the first request every later one is dropped, so a screen that keeps
// reading input while the transition plays cannot start a second switch.
#include <memory>

#include "UIStateExt.h"
#include "flx/core/State.h"

namespace play {

class PlayStateExit {
 public:
  /// Asks `playState` (the running play state) to switch to `next`;
  /// nothing after the first request, which alone reads `playState`.
  void to(UIStateExt* playState, std::shared_ptr<flx::State> next);
  /// Counts a request made some other way (the engine's reset).
  void markRequested() { requested_ = true; }
  bool requested() const { return requested_; }

 private:
  bool requested_ = false;
};

}  // namespace play
