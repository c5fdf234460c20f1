#pragma once
// The base of the game's screens: a transition plays in when the screen is
// created and out when it leaves through switchState. A screen may set its
// own effects; otherwise the default pair that start-up installs is used.
#include <functional>
#include <memory>
#include <vector>

#include "Controls.h"
#include "flx/core/State.h"
#include "transition/BasicTransition.h"

class UIStateExt : public flx::State {
 public:
  /// A transition effect class: makes an effect from its constructor
  /// arguments (the soda-can effects take their duration in seconds).
  using TransitionClass = std::function<std::shared_ptr<transition::BasicTransition>(const std::vector<double>& args)>;

  bool useDefaultTransIn = true;
  bool useDefaultTransOut = true;
  std::shared_ptr<transition::BasicTransition> customTransIn;
  std::shared_ptr<transition::BasicTransition> customTransOut;

  // Unset until start-up installs them; with none set, screens come in
  // without an effect and leave at once.
  static inline TransitionClass defaultTransIn;
  static inline TransitionClass defaultTransOut;
  static inline std::vector<double> defaultTransInArgs;
  static inline std::vector<double> defaultTransOutArgs;

  /// Player 1's controls.
  Controls& controls() const;

  /// Plays the transition in, then builds the screen.
  void create() override;
  /// Leaves for `nextState` through the out-transition, or at once when
  /// there is none (the current state may still refuse the switch).
  void switchState(std::shared_ptr<flx::State> nextState);

  /// The default transitions as at program start (none).
  static void resetDefaults();
};
