#include "transition/BasicTransition.h"

#include "flx/G.h"

namespace transition {

void BasicTransition::play() { end(); }

void BasicTransition::end() {
  if (state) {
    flx::G::switchState(state);
  } else {
    destroy();
  }
}

std::function<void(flx::Tween&)> BasicTransition::endOnComplete() {
  std::weak_ptr<Basic> self = weak_from_this();
  return [self](flx::Tween&) {
    if (auto alive = self.lock()) static_cast<BasicTransition&>(*alive).end();
  };
}

}  // namespace transition
