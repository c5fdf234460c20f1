/*
 * Turns a frame's UP and DOWN presses into selection steps, UP first, each sound starting before
 * its step is taken.
 */
#include "config/MenuSelection.h"

#include "Controls.h"
#include "flx/core/G.h"
#include "sound/SoundEffects.h"

namespace config {

void moveSelection(const Controls& controls, const std::function<void(int)>& changeItem) {
  if (controls.UP_P()) {
    playSound("scrollMenu");
    changeItem(-1);
  }
  if (controls.DOWN_P()) {
    playSound("scrollMenu");
    changeItem(1);
  }
}

}  // namespace config
