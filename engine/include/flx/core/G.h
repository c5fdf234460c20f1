#pragma once
// The game's view of the running engine, named as game code expects:
// G::width(), G::elapsed(), G::switchState(...). Each service header adds
// its own accessor to this namespace (G::sound(), G::keys(), G::cameras()).
#include <memory>

namespace flx {
class Engine;
class Random;
class State;
}  // namespace flx

namespace flx::G {

/// The current engine; an rt::Error when none runs.
Engine& engine();

int width();
int height();
/// The current step's length in seconds.
double elapsed();

/// The running state.
std::shared_ptr<State> state();
/// Asks the running state (switchTo) and, when it agrees, requests `next`
/// for the start of the next frame. Code after the call still runs.
void switchState(std::shared_ptr<State> next);
/// Requests a new instance of the running state's class (State::makeFresh).
void resetState();

Random& random();

int updateFramerate();
void setUpdateFramerate(int framerate);
int drawFramerate();
void setDrawFramerate(int framerate);
bool fixedTimestep();
void setFixedTimestep(bool fixed);
double maxElapsed();
void setMaxElapsed(double seconds);
bool autoPause();
void setAutoPause(bool autoPause);
bool fullscreen();
void setFullscreen(bool fullscreen);

}  // namespace flx::G
