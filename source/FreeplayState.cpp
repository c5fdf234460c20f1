#include "FreeplayState.h"

void FreeplayState::resetStatics() {
  curSelected = 0;
  curDifficulty = 1;
  startingSelection = 0;
}
