/*
 * Forwards one switch request, setting its flag first so that nested requests are dropped.
 */
#include "play/PlayStateExit.h"

namespace play {

void PlayStateExit::to(UIStateExt* playState, std::shared_ptr<flx::State> next) {
  if (requested_) return;
  requested_ = true;
  playState->switchState(std::move(next));
}

}  // namespace play
