#include "music/Tune.h"

#include <algorithm>

namespace assetgen::music {

int Tune::energyOf(int bar) const {
  // Bars past the plan keep its last level; an empty plan is a plain groove.
  if (bar < 0 || energy.empty()) return 2;
  return energy[static_cast<std::size_t>(std::min<int>(bar, static_cast<int>(energy.size()) - 1))];
}

}  // namespace assetgen::music
