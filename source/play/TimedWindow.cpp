/*
 * Gives each opening its own timer and lets the outdated ones run out without effect.
 */
#include "play/TimedWindow.h"

#include <memory>

#include "flx/timer/Timer.h"

namespace play {

void TimedWindow::openFor(double seconds, flx::Basic& owner) {
  const int opening = ++generation;
  open = true;
  std::make_shared<flx::Timer>(owner)->start(seconds, [&generations = generation, &flag = open, opening](flx::Timer&) {
    // Opened for 5 s and, 1 s later, for 2 s: the second timer clears the flag at 3 s, and the
    // first finds generation 2 instead of its 1.
    if (generations == opening) flag = false;
  });
}

}  // namespace play
