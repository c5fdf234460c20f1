/*
 * Operates the screen with the three cache switches by key presses and checks what it saves and
 * where it leads. The screen is opened either from start-up or from the settings menu, and static
 * members carry that origin and the state to return to. Leaving stores the switches. From the
 * settings menu a changed switch then leads to the cache reload, while without a change, or from
 * start-up, the screen returns to its opener.
 */
#include "config/CacheSettings.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "source/FrontEndTest.h"
#include "PlayerSettings.h"
#include "Startup.h"
#include "config/CacheReload.h"
#include "config/ConfigMenu.h"
#include "config/KeyBinds.h"
#include "flx/input/KeyCode.h"
#include "flx/core/Save.h"

namespace config {
namespace {

// Stands for the settings menu the screen was opened from.
class SettingsMenuStandIn : public flx::State {};

class CacheSettingsTest : public FrontEndTest {
 protected:
  /// Opens the screen as `opener` would, over a slot holding `savedData`.
  void open(bool fromStartup, const std::string& savedData) {
    start([this] { return screen = std::make_shared<CacheSettings>(); }, savedData);
    CacheSettings::noFunMode = fromStartup;
    // The two branches have different pointer types, so one is converted to the base pointer to
    // give the expression a common type.
    opener = fromStartup ? std::shared_ptr<flx::State>(std::make_shared<Startup>())
                         : std::make_shared<SettingsMenuStandIn>();
    CacheSettings::returnLoc = opener;
    flx::G::save().bind("data");
    // Run after the bind, so the key binds and settings are set up on the slot of this test before
    // the first step below.
    KeyBinds::keyCheck();
    PlayerSettings::init();
    harness->step();
  }

  void press(int key) {
    // One frame with the key down and one with it up, so pressing the same key again counts as a
    // new press.
    harness->pressFlxKey(key);
    harness->step();
    harness->releaseFlxKey(key);
    harness->step();
  }

  /// Leaves with ESCAPE and steps to the next screen.
  void leave() {
    press(flx::Key::ESCAPE);
    ASSERT_TRUE(stepUntil([this] { return harness->engine().state() != screen; }, 200));
  }

  std::shared_ptr<CacheSettings> screen;
  std::shared_ptr<flx::State> opener;
};

TEST_F(CacheSettingsTest, FirstLaunchShowsTheDefaultsAndLeavingSavesThemAndReturnsToTheLoader) {
  open(true, "");
  EXPECT_EQ(screen->keyTextDisplay->text(), "CACHE SETTINGS\n\nMUSIC: on\nCHARACTERS: on\nGRAPHICS: off\n");
  // Showing the defaults writes nothing; the slot is filled only on leaving.
  EXPECT_FALSE(flushedData().isObject());

  leave();
  const rt::Value saved = flushedData();
  EXPECT_TRUE(saved.get("musicPreload2").asBool());
  EXPECT_TRUE(saved.get("charPreload2").asBool());
  // The type is checked as well, so that an absent value cannot pass for a stored false.
  EXPECT_EQ(saved.get("graphicsPreload2").type(), rt::Value::Type::Bool);
  EXPECT_FALSE(saved.get("graphicsPreload2").asBool());
  EXPECT_EQ(harness->engine().state(), opener);
  EXPECT_TRUE(ConfigMenu::startSong);
  EXPECT_FALSE(CacheSettings::noFunMode);
}

TEST_F(CacheSettingsTest, WhereLeavingLeads) {
  const std::string saved = R"({"musicPreload2": false, "charPreload2": true, "graphicsPreload2": false})";
  struct Case {
    const char* name;
    bool fromStartup;
    std::vector<int> keys;  // pressed before ESCAPE
    bool reloads;
    bool doMusic;
    bool doGraphics;
  };
  // The saved state is music off, characters on, graphics off, and the cursor starts on music. UP
  // wraps to graphics and DOWN goes to characters. A change to characters or graphics asks for the
  // graphics reload, one to music for the music reload. LEFT followed by SPACE toggles the same
  // switch twice, which counts as no change.
  const std::vector<Case> cases = {
      {"no change", false, {}, false, true, true},
      {"music on", false, {flx::Key::ENTER}, true, true, false},
      {"graphics on (wrapping up)", false, {flx::Key::UP, flx::Key::ENTER}, true, false, true},
      {"characters off with the right key", false, {flx::Key::DOWN, flx::Key::RIGHT}, true, false, true},
      {"on and off again", false, {flx::Key::LEFT, flx::Key::SPACE}, false, true, true},
      {"a change from start-up", true, {flx::Key::ENTER}, false, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Both start as false, so the true values expected even without a reload have to be set by the
    // screen.
    CacheReload::doMusic = CacheReload::doGraphics = false;
    open(c.fromStartup, saved);
    for (int key : c.keys) press(key);
    leave();
    auto* reload = stateAs<CacheReload>();
    EXPECT_EQ(reload != nullptr, c.reloads);
    if (reload) {
      // The reload goes on to a new settings menu and not to the opener.
      EXPECT_NE(dynamic_cast<ConfigMenu*>(reload->nextState.get()), nullptr);
    } else {
      EXPECT_EQ(harness->engine().state(), opener);
    }
    EXPECT_EQ(CacheReload::doMusic, c.doMusic);
    EXPECT_EQ(CacheReload::doGraphics, c.doGraphics);
    EXPECT_EQ(ConfigMenu::startSong, c.fromStartup);
  }
}

TEST_F(CacheSettingsTest, TheWarningShowsOnlyOnTheGraphicsRow) {
  open(false, "");
  EXPECT_FALSE(screen->warning->visible);
  // There are three rows with graphics last: UP from row 0 wraps to 2, the next UP goes to 1, DOWN
  // returns to 2, and another DOWN wraps to 0.
  const std::vector<std::pair<int, bool>> moves = {
      {flx::Key::UP, true}, {flx::Key::UP, false}, {flx::Key::DOWN, true}, {flx::Key::DOWN, false}};
  for (auto [key, shown] : moves) {
    press(key);
    EXPECT_EQ(screen->warning->visible, shown) << "after key " << key << " on row " << screen->curSelected;
  }
}

TEST_F(CacheSettingsTest, KeysAreIgnoredOnceLeaving) {
  open(false, "");
  press(flx::Key::ESCAPE);
  press(flx::Key::ENTER);
  // The screen is still on its way out here, so ENTER reached it and had to be ignored.
  EXPECT_EQ(screen->state, "exiting");
  EXPECT_EQ(screen->settings, screen->startingSettings);
}

}  // namespace
}  // namespace config
