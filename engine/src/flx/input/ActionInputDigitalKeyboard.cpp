/*
 * Tests a key's current state against the trigger; once destroyed, the input never matches.
 */
#include "flx/input/ActionInputDigitalKeyboard.h"

#include "flx/input/Keyboard.h"

namespace flx {

bool ActionInputDigitalKeyboard::check() const {
  return !destroyed() && matches(G::keys().state(inputID()), trigger());
}

}  // namespace flx
