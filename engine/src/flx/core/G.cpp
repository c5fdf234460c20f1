/*
 * Gives game code access to the running engine's state, settings and random source without passing
 * the engine around. Each function goes through engine(), which throws when no engine is running,
 * so callers need no null check for it.
 */
#include "flx/core/G.h"

#include "flx/core/Engine.h"
#include "flx/core/State.h"
#include "rt/Error.h"
#include "rt/Trace.h"

namespace flx::G {

Engine& engine() {
  Engine* running = Engine::current();
  if (running == nullptr) throw rt::Error("no engine is running");
  return *running;
}

int width() { return engine().width; }
int height() { return engine().height; }
double elapsed() { return engine().elapsed; }

std::shared_ptr<State> state() { return engine().state(); }

void switchState(std::shared_ptr<State> next) {
  Engine& running = engine();
  // The running state can refuse by returning false. Otherwise the switch is only requested:
  // Game::step applies it before it next updates a state, so the old state is not destroyed in the
  // middle of this call.
  if (running.state() && !running.state()->switchTo(next)) return;
  running.requestSwitch(std::move(next));
}

void resetState() {
  Engine& running = engine();
  std::shared_ptr<State> fresh = running.state() ? running.state()->makeFresh() : nullptr;
  if (!fresh) {
    TRACE("resetState: the running state cannot make a new instance of itself");
    return;
  }
  // Goes through switchState, so the running state can refuse a reset as well.
  switchState(std::move(fresh));
}

Random& random() { return engine().random(); }

int updateFramerate() { return engine().updateFramerate; }
void setUpdateFramerate(int framerate) { engine().updateFramerate = framerate; }
int drawFramerate() { return engine().drawFramerate; }
void setDrawFramerate(int framerate) { engine().drawFramerate = framerate; }
bool fixedTimestep() { return engine().fixedTimestep; }
void setFixedTimestep(bool fixed) { engine().fixedTimestep = fixed; }
double maxElapsed() { return engine().maxElapsed; }
void setMaxElapsed(double seconds) { engine().maxElapsed = seconds; }
bool autoPause() { return engine().autoPause; }
void setAutoPause(bool autoPause) { engine().autoPause = autoPause; }
bool fullscreen() { return engine().fullscreen(); }
void setFullscreen(bool fullscreen) { engine().setFullscreen(fullscreen); }

}  // namespace flx::G
