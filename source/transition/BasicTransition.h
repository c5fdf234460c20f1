#pragma once
// The base of every screen transition: a group of full-screen sprites that
// plays once over a state. An out-transition carries the state to switch to
// and asks for that switch when it ends; an in-transition has none and
// destroys itself instead. A plain BasicTransition ends as soon as it is
// played, so it serves as "no transition".
#include <memory>

#include "flx/core/State.h"
#include "flx/display/SpriteGroup.h"
#include "flx/tween/Tween.h"

namespace transition {

class BasicTransition : public flx::SpriteGroup {
 public:
  BasicTransition() = default;

  /// Where to go when the transition ends; null for an in-transition.
  std::shared_ptr<flx::State> state;

  /// Starts the effect; the base ends at once.
  virtual void play();
  /// Requests the switch to `state`, or destroys the transition when there
  /// is none.
  void end();

 protected:
  /// A tween completion that ends this transition; the tween names this
  /// transition as its owner, so it never runs after the transition is gone.
  flx::TweenCallback endOnComplete();
};

}  // namespace transition
