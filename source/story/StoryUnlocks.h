#pragma once
// The story weeks' unlock flags as the save slot keeps them: the third
// week's flag, which the story and free-play menus read, and the older
// story menu's list, which only the end of a week writes.
#include <vector>

#include "rt/Value.h"

class StoryUnlocks {
 public:
  StoryUnlocks() = delete;

  /// The third week's flag as saved (null when absent).
  static rt::Value thirdWeekFlag();
  /// Whether the third week is open: only a saved true opens it.
  static bool thirdWeekUnlocked();
  /// Opens the third week and flushes.
  static void unlockThirdWeek();
  /// Stores the third week as locked when the slot has no flag (no flush).
  static void lockThirdWeekIfUnset();

  /// Whether the slot holds a week list (of any value).
  static bool hasWeekList();
  /// Stores the list of unlock flags and flushes.
  static void writeWeekList(const std::vector<bool>& weeks);
};
