/*
 * Closing is a request to the parent, ignored unless this sub-state is its open one.
 */
#include "flx/core/SubState.h"

namespace flx {

void SubState::close() {
  std::shared_ptr<State> parent = parent_.lock();
  if (parent && parent->subState().get() == this) parent->closeSubState();
}

}  // namespace flx
