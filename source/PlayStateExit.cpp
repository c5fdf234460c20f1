/*
 * Lets one switch through; PlayState::instance must be set by then.
 */
#include "PlayStateExit.h"

#include "PlayState.h"

void PlayStateExit::to(std::shared_ptr<flx::State> next) {
  if (requested_) return;
  requested_ = true;
  PlayState::instance->switchState(std::move(next));
}
