#pragma once
// The settings menu. Two of its statics are set by other screens before it
// is shown: where leaving it goes (the pause screen puts a new play state
// there) and whether it starts the menu music when it opens (the bind menus
// and the cache settings come back into a menu whose music already plays).
#include <memory>

#include "flx/State.h"

namespace config {

class ConfigMenu {
 public:
  /// The state left to; none means a new main menu.
  static inline std::shared_ptr<flx::State> exitTo;
  static inline bool startSong = true;
};

}  // namespace config
