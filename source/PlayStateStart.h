#pragma once
// Where a screen starts a song: a new play state for the run that the play
// state's statics describe. The play state is not built yet: until it is,
// the screen's choice plays "cancelMenu", traces so, and the screen stays.
#include <memory>

namespace flx {
class State;
}

/// The play state to switch to, or null (after the sound and the trace)
/// while there is none.
std::shared_ptr<flx::State> newPlayState();
