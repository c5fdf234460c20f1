#pragma once
// The older main menu: four item images in a column over a background that
// drifts slowly as the camera follows the selection, leading to the older
// story menu, free play, a web page and the settings menu. BACKSPACE resets
// the key bindings and reopens the menu, "8" opens the gallery and BACK
// returns to the title screen. Nothing in normal play opens it; its
// background flag, though, is drawn once per run and read by every screen
// that offers two background variants (free play, the settings and bind
// menus, the cache settings), so that within one run all of them show the
// same one.
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "MusicBeatState.h"
#include "flx/display/Group.h"
#include "flx/display/Object.h"
#include "flx/display/Sprite.h"
#include "flx/text/Text.h"

class MainMenuState : public MusicBeatState {
 public:
  /// True in about 40 % of runs (see initStatics).
  static inline bool changeBG = false;
  /// The page "donate" opens.
  static constexpr std::string_view donateUrl = "https://example.org/quorvel/donate";
  /// The hint that appears at the bottom left after a while.
  static constexpr std::string_view keyWarningText =
      "If your controls aren't working, try pressing BACKSPACE to reset them.";

  int curSelected = 0;
  /// The item sprites; each one's ID is its index in optionShit.
  std::shared_ptr<flx::Group<flx::Sprite>> menuItems;
  const std::array<std::string, 4> optionShit{"story mode", "freeplay", "donate", "options"};
  /// The magenta copy of the background, shown only while it flickers.
  std::shared_ptr<flx::Sprite> magenta;
  /// The point the camera follows: the selected item's middle.
  std::shared_ptr<flx::Object> camFollow;
  std::shared_ptr<flx::Text> versionText;
  std::shared_ptr<flx::Text> keyWarning;
  /// An item was chosen or the menu asked for its switch: input stops.
  bool selectedSomethin = false;

  std::string_view stateName() const override { return "MainMenuState"; }
  void update(double elapsed) override;
  void create() override;

  /// Moves the selection, wrapping, and turns the camera to it.
  void changeItem(int change = 0);

 private:
  /// A background sprite of the run's variant.
  std::shared_ptr<flx::Sprite> makeBackground(const std::string& plainKey, const std::string& secondKey) const;
  void handleInput();
  void accept();
  /// The confirm sound; the selected item flickers while the others fade,
  /// then `leave` runs (it calls into this menu).
  void playSelection(std::function<void()> leave, bool stopMusic);
  void openStoryMenu();
  void openFreeplay();
  void openOptions();
  void leaveTo(std::shared_ptr<flx::State> next);
};
