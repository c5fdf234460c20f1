/*
 * Picks the effect for each end of a screen: the screen's own object first, then one built by the
 * default factory if the screen allows it and a factory is set, otherwise none.
 */
#include "UIStateExt.h"

#include "PlayerSettings.h"
#include "flx/core/G.h"
#include "transition/CustomTransition.h"

Controls& UIStateExt::controls() const { return PlayerSettings::player1Controls(); }

void UIStateExt::create() {
  if (customTransIn) {
    transition::CustomTransition::transition(customTransIn, nullptr);
  } else if (useDefaultTransIn && defaultTransIn) {
    transition::CustomTransition::transition(defaultTransIn(defaultTransInArgs), nullptr);
  }
  flx::State::create();
}

void UIStateExt::switchState(std::shared_ptr<flx::State> nextState) {
  if (customTransOut) {
    transition::CustomTransition::transition(customTransOut, std::move(nextState));
  } else if (useDefaultTransOut && defaultTransOut) {
    // The factory is called for each switch, so changed default arguments take effect at the next
    // one.
    transition::CustomTransition::transition(defaultTransOut(defaultTransOutArgs), std::move(nextState));
  } else {
    flx::G::switchState(std::move(nextState));
  }
}

void UIStateExt::resetDefaults() {
  defaultTransIn = nullptr;
  defaultTransOut = nullptr;
  defaultTransInArgs.clear();
  defaultTransOutArgs.clear();
}
