#pragma once
// The shape of a play-state test: the front-end fixture playing a chart of
// the test's own in a new play state.
#include <memory>

#include "PlayState.h"
#include "rt/Value.h"
#include "source/MenuTest.h"

class PlaySongTest : public MenuTest {
 protected:
  /// Enters a new play state of `song` and runs its first frame.
  std::shared_ptr<PlayState> play(const rt::Value& song) {
    PlayState::SONG = song;
    state = enter(std::make_shared<PlayState>());
    return state;
  }

  std::shared_ptr<PlayState> state;
};
