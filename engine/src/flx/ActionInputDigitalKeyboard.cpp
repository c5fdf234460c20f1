/*
 * True while the key's state matches the trigger; a destroyed input never matches.
 */
#include "flx/ActionInputDigitalKeyboard.h"

#include "flx/Keyboard.h"

namespace flx {

bool ActionInputDigitalKeyboard::check() const {
  return !destroyed() && matches(G::keys().state(inputID()), trigger());
}

}  // namespace flx
