#pragma once
// A state opened on top of another (pause menu, game over, dialogs). It is
// created once, when first opened; close() asks its parent to close it. When
// the close is applied, the timers and tweens it owns stop.
#include <functional>
#include <memory>

#include "flx/core/State.h"

namespace flx {

class SubState : public State {
 public:
  using State::State;

  /// Runs when the parent applies the close (before destruction).
  std::function<void()> closeCallback;
  /// Runs each time the sub-state is opened, after create().
  std::function<void()> openCallback;

  /// Asks the parent state to close this sub-state. Nothing when it is not
  /// open.
  void close();

  /// The state this sub-state is open on, or null.
  std::shared_ptr<State> parentState() const { return parent_.lock(); }

 private:
  friend class State;
  std::weak_ptr<State> parent_;
  bool created_ = false;
};

}  // namespace flx
