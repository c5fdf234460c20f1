// The title card's text ("meta.txt" of a song), shown and slid in and out.
#include <memory>

#include "HeadlessGame.h"
#include "InputAssets.h"
#include "SongMetaTags.h"
#include "Targets.h"
#include "flx/core/G.h"
#include "flx/core/State.h"

namespace fuzz {

void titleCard(std::string_view input) {
  InputAssets::put(InputAssets::kMeta, input);
  HeadlessGame& game = HeadlessGame::fresh();
  auto card = std::make_shared<SongMetaTags>(0, 0, "fuzz");
  flx::G::state()->add(card);
  card->start();
  game.setStepSeconds(0.5);
  if (!game.stepUntil([&] { return card->destroyed(); }, 12)) broken("the title card does not leave");
}

}  // namespace fuzz
