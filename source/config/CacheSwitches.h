#pragma once
// The three cache switches as the save slot keeps them: cache the songs,
// the character sheets, the other images. The cache settings screen writes
// them; start-up and the cache reload screen read them.
#include <array>

namespace config {

class CacheSwitches {
 public:
  using Switches = std::array<bool, 3>;

  CacheSwitches() = delete;

  /// Whether the slot holds a value (of any type) for every switch.
  static bool allSaved();
  /// The saved switches; an absent one is off.
  static Switches read();
  /// Stores the switches (no flush).
  static void store(const Switches& switches);
};

}  // namespace config
