// A dialogue script as a story song plays it: read as the play state reads
// it, shown in the dialogue box and read to its end one key per line.
#include <memory>
#include <string>

#include "CoolUtil.h"
#include "DialogueBox.h"
#include "HeadlessGame.h"
#include "InputAssets.h"
#include "PlayState.h"
#include "Targets.h"
#include "flx/core/G.h"
#include "flx/core/State.h"
#include "flx/input/KeyCode.h"

namespace fuzz {

void dialogue(std::string_view input) {
  InputAssets::put(InputAssets::kDialogue, input);
  HeadlessGame& game = HeadlessGame::fresh();
  testkit::Harness& harness = game.harness();
  PlayState::SONG = rt::Value::object({{"song", "fuzz"}});
  const std::vector<std::string> lines = CoolUtil::coolTextFile(InputAssets::kDialogue);

  auto box = std::make_shared<DialogueBox>(lines, false);
  bool finished = false;
  box->finishThing = [&finished] { finished = true; };
  flx::G::state()->add(box);
  // Steps longer than the advance lock, so every press advances.
  game.setStepSeconds(0.2);
  if (!game.stepUntil([&] { return box->dialogueStarted && box->canAdvance; }, 50)) {
    broken("the dialogue does not open");
  }
  // Each press takes at least one line; the box then fades out.
  for (std::size_t press = 0; press <= lines.size() && !box->isEnding; ++press) {
    harness.pressFlxKey(flx::Key::ENTER);
    harness.step();
    harness.releaseFlxKey(flx::Key::ENTER);
    harness.step();
  }
  if (!game.stepUntil([&] { return finished; }, 10)) broken("the dialogue does not end after its last line");
}

}  // namespace fuzz
