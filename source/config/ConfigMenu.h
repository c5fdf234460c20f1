#pragma once
// The settings menu: fourteen rows, one per gameplay setting or sub-screen,
// changed with the direction keys and explained in a line below. The menu
// edits copies of the settings and writes them back (and flushes) when it
// leaves, for a sub-screen or through BACK to the state in `exitTo`.
// BACKSPACE restores the defaults; keys typed while TAB is held may name a
// preset.
//
// Two statics are set by other screens before it is shown: where leaving
// goes (the pause screen puts a new play state there) and whether it starts
// its music (the bind menus and the cache settings come back into a menu
// whose music already plays).
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "MusicBeatState.h"
#include "flx/core/State.h"
#include "flx/text/Text.h"

namespace config {

class ConfigMenu : public MusicBeatState {
 public:
  /// The state left to; none means a new main menu. Kept across the
  /// sub-screens, cleared when the menu is left.
  static inline std::shared_ptr<flx::State> exitTo;
  static inline bool startSong = true;

  static constexpr int rowCount = 14;

  /// Builds the lists; reads "ee1" for the offset row's description.
  ConfigMenu();

  const std::array<std::string, rowCount> settingText{
      "NOTE OFFSET",   "ACCURACY DISPLAY",   "UNCAPPED FRAMERATE", "ALLOW GHOST TAPPING", "HP GAIN MULTIPLIER",
      "HP DRAIN MULTIPLIER", "DOWNSCROLL", "NOTE GLOW", "COMBO DISPLAY", "BACKGROUND DIM", "[CACHE SETTINGS]",
      "CONTROLLER SCHEME", "[EDIT KEY BINDS]", "FLASHING LIGHTS"};
  std::array<std::string, rowCount> settingDesc;
  const std::array<std::string, 3> ghostTapDesc;
  const std::array<std::string, 3> comboDisplayDesc;
  const std::array<std::string, 4> controlSchemes{"DEFAULT", "ALT 1", "ALT 2", "[CUSTOM]"};
  const std::array<std::string, 4> controlSchemesDesc;
  const std::array<std::string, 3> accuracyTypes{"none", "simple", "complex"};
  const std::array<std::string, 3> randomTapTypes{"never", "not singing", "always"};
  const std::array<std::string, 3> comboTypes{"world", "hud", "off"};
  /// Index 0 for true, 1 for false.
  const std::array<std::string, 2> genericOnOff{"on", "off"};

  int configSelected = 0;
  /// False once the menu has asked to leave (for a sub-screen or through
  /// exit); from then on it ignores its input.
  bool canChangeItems = true;
  /// Frames the direction keys have been held on the offset and health
  /// rows.
  int leftRightCount = 0;
  /// Key names typed while TAB is held.
  std::vector<std::string> tabKeys;

  // The settings as edited, copied from Config in create.
  double offsetValue = 0;
  std::string accuracyType;
  int accuracyTypeInt = 0;
  /// Tenths.
  int healthValue = 0;
  int healthDrainValue = 0;
  int comboValue = 0;
  bool downValue = false;
  bool glowValue = false;
  int randomTapValue = 0;
  bool noCapValue = false;
  int scheme = 0;
  /// Tenths of full darkness.
  int dimValue = 0;
  bool flashValue = false;

  std::shared_ptr<flx::Text> configText;
  std::shared_ptr<flx::Text> descText;
  std::shared_ptr<flx::Text> tabDisplay;

  std::string_view stateName() const override { return "config::ConfigMenu"; }
  void create() override;
  void update(double elapsed) override;

  /// Moves the selection, wrapping over the fourteen rows.
  void changeItem(int step);
  void textUpdate();
  /// The value text of a row (": " and the value), empty for the rows that
  /// open a screen and for any other number.
  std::string getSetting(int row) const;
  /// Writes the edited settings through Config::write (which flushes).
  void writeToConfig();
  /// Applies the preset that the typed keys name, or quits the program.
  void secretPresetTest(const std::vector<std::string>& keys);
  /// Leaves to exitTo; only the first call acts.
  void exit();

 private:
  void handleRows();
  void handleSelectedRow();
  /// The held repeat of the offset and health rows.
  void holdRepeat(int row);
  void collectTabKey();
  void reset();
  /// Brings every copied value into its row's range.
  void wrapValues();
  /// Leaves for a sub-screen, writing the settings first.
  void openSubScreen(std::shared_ptr<flx::State> screen);
};

}  // namespace config
