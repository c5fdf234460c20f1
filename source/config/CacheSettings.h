#pragma once
// The screen of the three cache switches: which assets start-up caches and
// keeps in memory (song audio, character sheets, other large images).
// Opened by the loader (first run, or a key during the splash) and by the
// settings menu. Leaving saves the switches; from the settings menu a change
// goes through the cache reload screen, which applies it at once.
#include <array>
#include <memory>
#include <string>

#include "MusicBeatState.h"
#include "flx/text/Text.h"

namespace config {

class CacheSettings : public MusicBeatState {
 public:
  /// Opened by the start-up loader: the plain look, and back to a loader.
  static inline bool noFunMode = false;
  /// Where the screen leaves to; the opener sets it.
  static inline std::shared_ptr<flx::State> returnLoc;

  std::shared_ptr<flx::Text> keyTextDisplay;
  std::shared_ptr<flx::Text> warning;
  /// The switches as chosen, and as they were when the screen opened, in
  /// row order: music, characters, graphics.
  std::array<bool, 3> settings{};
  std::array<bool, 3> startingSettings{};
  const std::array<std::string, 3> names{"MUSIC", "CHARACTERS", "GRAPHICS"};
  const std::array<std::string, 2> onOff{"off", "on"};
  int curSelected = 0;
  std::string state = "select";

  std::string_view stateName() const override { return "config::CacheSettings"; }
  void create() override;
  void update(double elapsed) override;

  /// Moves the selection with wrap-around; the warning shows on GRAPHICS.
  void changeItem(int amount);
  void textUpdate();
  /// Stores the three switches and flushes the slot.
  void save();
  /// Saves and leaves to returnLoc (through the reload screen when the
  /// settings menu opened this and a switch changed).
  void quit();

  /// The statics as at program start.
  static void resetStatics();
};

}  // namespace config
