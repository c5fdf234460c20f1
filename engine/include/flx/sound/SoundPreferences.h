#pragma once
// The master volume and mute, kept across runs in the engine's own
// preferences slot (not in the game's save data).
#include <optional>

namespace platform {
class SaveStore;
}

namespace flx {

struct SoundPreferences {
  double volume = 1;
  bool muted = false;

  /// What the store holds; the defaults when it holds nothing usable (an
  /// unreadable slot is traced).
  static SoundPreferences read(platform::SaveStore& store);
  void write(platform::SaveStore& store) const;
};

}  // namespace flx
