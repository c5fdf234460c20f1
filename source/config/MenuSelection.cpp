#include "config/MenuSelection.h"

#include "Controls.h"
#include "Paths.h"
#include "flx/G.h"
#include "flx/SoundFrontEnd.h"

namespace config {

void moveSelection(const Controls& controls, const std::function<void(int)>& changeItem) {
  if (controls.UP_P()) {
    flx::G::sound().play(Paths::sound("scrollMenu"));
    changeItem(-1);
  }
  if (controls.DOWN_P()) {
    flx::G::sound().play(Paths::sound("scrollMenu"));
    changeItem(1);
  }
}

}  // namespace config
