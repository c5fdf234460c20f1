#pragma once
// Starts a screen transition over the running state, on a camera of its own
// above every other, so that the state's scrolling and zoom never move it.
#include <memory>

#include "flx/core/State.h"
#include "transition/BasicTransition.h"

namespace transition {

class CustomTransition {
 public:
  CustomTransition() = delete;

  /// Plays `effect` on a new transparent camera (not a default draw
  /// target) and adds it to the running state. With a `nextState` the
  /// effect switches there when it ends. A missing effect is an rt::Error.
  static void transition(const std::shared_ptr<BasicTransition>& effect,
                         std::shared_ptr<flx::State> nextState);
};

}  // namespace transition
