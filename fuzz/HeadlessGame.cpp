#include "HeadlessGame.h"

#include <memory>

#include "flx/core/G.h"
#include "flx/core/Save.h"
#include "flx/core/State.h"
#include "flx/sound/Sound.h"
#include "flx/sound/SoundFrontEnd.h"
#include "platform/MemorySaveStore.h"
#include "shell/GameStatics.h"

namespace fuzz {

HeadlessGame& HeadlessGame::fresh() {
  static HeadlessGame game;
  // Enters the harness's first state.
  static const bool entered = (game.harness_.step(), true);
  (void)entered;
  game.reset();
  return game;
}

// The statics hold graphics and controls: they let go while the engine runs.
HeadlessGame::~HeadlessGame() { initStatics(harness_.engine().random()); }

void HeadlessGame::reset() {
  initStatics(harness_.engine().random());
  flx::G::save().setStore(std::make_shared<platform::MemorySaveStore>());
  // The music persists across state switches, as in the game.
  if (auto& music = flx::G::sound().music) music->stop();
  harness_.engine().fixedTimestep = true;
  // The state stays, so its sheets stay cached; what the last input made
  // goes, with its tweens and timers.
  const std::shared_ptr<flx::State> state = flx::G::state();
  for (const auto& member : state->members) {
    if (member) member->destroy();
  }
  state->clear();
  harness_.engine().tweens().clear();
  harness_.engine().timers().clear();
  harness_.clearTraces();
}

void HeadlessGame::setStepSeconds(double seconds) {
  harness_.engine().fixedTimestep = false;
  harness_.setFrameTime(seconds);
}

bool HeadlessGame::stepUntil(const std::function<bool()>& done, int steps) {
  for (int i = 0; i < steps; ++i) {
    if (done()) return true;
    harness_.step();
  }
  return done();
}

}  // namespace fuzz
