/*
 * Leads both endings, the immediate one of play() and the one a tween completes, to end().
 */
#include "transition/BasicTransition.h"

#include "flx/core/G.h"

namespace transition {

void BasicTransition::play() { end(); }

void BasicTransition::end() {
  if (state) {
    flx::G::switchState(state);
  } else {
    destroy();
  }
}

flx::TweenCallback BasicTransition::endOnComplete() {
  return [this](flx::Tween&) { end(); };
}

}  // namespace transition
