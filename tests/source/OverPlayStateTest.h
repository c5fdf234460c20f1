#pragma once
// The shape of a test of a screen over the play state: a play state of the
// tutorial (or the chart in PlayState::SONG) run to its countdown, over
// which the screen is opened the way the play state opens it.
#include <memory>

#include "PlayState.h"
#include "source/MenuTest.h"

class OverPlayStateTest : public MenuTest {
 protected:
  /// A play state whose countdown has begun, so it can be paused.
  std::shared_ptr<PlayState> startPlay() {
    play = enter(std::make_shared<PlayState>());
    for (int i = 0; i < 144 * 5 && !play->startedCountdown; ++i) h.step();
    EXPECT_TRUE(play->startedCountdown);
    return play;
  }
  /// The open sub-state as `S`, or null.
  template <typename S>
  std::shared_ptr<S> openScreen() const {
    return std::dynamic_pointer_cast<S>(play->subState());
  }

  std::shared_ptr<PlayState> play;
};
