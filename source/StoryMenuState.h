#pragma once
// The older story menu. Its unlock list is shared with start-up, which
// checks it, and with the end of a story week, which unlocks the next week
// and saves the whole list under "weekUnlocked". The saved list is never
// read back into it.
#include <vector>

class StoryMenuState {
 public:
  /// Week i is locked when entry i is false or missing.
  static inline std::vector<bool> weekUnlocked = std::vector<bool>(14, true);
};
