/*
 * Works the settings menu with key presses and compares three places: the text on the screen, the
 * save data and the static settings the game reads. The menu loads the saved values when it is
 * entered, edits its own copies, and writes them on leaving or on opening another screen. Tests
 * therefore save their values first, open the menu, walk to a row, press keys, and look at the
 * saved slot only after an exit key. Static members carry the state to go to afterwards and
 * whether the menu music should start, so they outlive a single menu.
 */
#include "config/ConfigMenu.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Paths.h"
#include "QuorvelMenu.h"
#include "config/AutoOffsetState.h"
#include "config/CacheSettings.h"
#include "config/Config.h"
#include "config/KeyBindMenu.h"
#include "config/KeyBindMenuController.h"
#include "flx/input/KeyCode.h"
#include "flx/sound/SoundFrontEnd.h"
#include "rt/Num.h"
#include "source/config/OptionsTest.h"

namespace config {
namespace {

using flx::Key;

class ConfigMenuTest : public OptionsTest {
 protected:
  /// Enters a new menu over the settings as they are saved now.
  std::shared_ptr<ConfigMenu> open() {
    menu = enter(std::make_shared<ConfigMenu>());
    return menu;
  }
  // Walks down until the row is reached and relies on the wrap at the end. The row must be from 0
  // to 13 and the menu must still take keys, or the loop never ends.
  void select(int row) {
    while (menu->configSelected != row) press(Key::DOWN);
  }
  /// Leaves with ESCAPE and runs the out-transition.
  void leave() {
    press(Key::ESCAPE);
    ASSERT_TRUE(stepUntilLeft(menu));
  }
  /// Holds `key` for `frames` frames from its press, then lets it go.
  void hold(int key, int frames, const std::function<void()>& eachFrame = nullptr) {
    // The first step is the frame of the press, so `frames` counts that frame too.
    h.pressFlxKey(key);
    for (int i = 0; i < frames; ++i) {
      h.step();
      if (eachFrame) eachFrame();
    }
    // Needs the extra step after it, in which the menu notices that the key is up.
    h.releaseFlxKey(key);
    h.step();
  }

  std::shared_ptr<ConfigMenu> menu;
};

TEST_F(ConfigMenuTest, EachRowChangesItsSettingWithItsWrapAndLeavingStoresIt) {
  struct Case {
    int row;
    const char* key;       // the save key of the row
    rt::Value before;      // saved before the menu opens
    std::vector<int> keys; // pressed one after the other on the row
    std::string shown;     // the row's value text afterwards
    rt::Value stored;      // in the flushed slot after ESCAPE
  };
  // Each setting is a ring. The accuracy goes simple, complex, none; the multipliers go from 0 to
  // 10 in tenths, so a step past 10 gives 0 and one below 0 gives 10. The dim is stored as 0 to 10
  // and shown in tens of percent. Only the offset runs on below zero. Rows 10 and 12 have no value
  // to change and are left out.
  const Case cases[] = {
      {0, "offset", 0.0, {Key::RIGHT, Key::RIGHT}, ": 2", 2.0},
      {0, "offset", 0.0, {Key::LEFT}, ": -1", -1.0},
      {1, "accuracy", "simple", {Key::RIGHT}, ": complex", "complex"},
      {1, "accuracy", "complex", {Key::RIGHT}, ": none", "none"},
      {1, "accuracy", "none", {Key::LEFT}, ": complex", "complex"},
      {2, "noFpsCap", true, {Key::RIGHT}, ": off", false},
      {2, "noFpsCap", false, {Key::SPACE}, ": on", true},
      {3, "ghostTapType", 0, {Key::LEFT}, ": always", 2},
      {3, "ghostTapType", 2, {Key::RIGHT}, ": never", 0},
      {4, "healthMultiplier", 1.0, {Key::RIGHT}, ": 1.1", 1.1},
      {4, "healthMultiplier", 0.0, {Key::LEFT}, ": 10", 10.0},
      {4, "healthMultiplier", 10.0, {Key::RIGHT}, ": 0", 0.0},
      {5, "healthDrainMultiplier", 1.0, {Key::LEFT, Key::LEFT}, ": 0.8", 0.8},
      {6, "downscroll", false, {Key::ENTER}, ": on", true},
      {7, "noteGlow", false, {Key::LEFT}, ": on", true},
      {8, "comboType", 0, {Key::LEFT}, ": off", 2},
      {8, "comboType", 2, {Key::RIGHT}, ": world", 0},
      {9, "bgDim", 0, {Key::LEFT}, ": 100%", 10},
      {9, "bgDim", 3, {Key::RIGHT}, ": 40%", 4},
      {9, "bgDim", 10, {Key::RIGHT}, ": 0%", 0},
      {11, "controllerScheme", 3, {Key::RIGHT}, ": DEFAULT", 0},
      {11, "controllerScheme", 0, {Key::LEFT}, ": [CUSTOM]", 3},
      {13, "flashingLights", false, {Key::RIGHT}, ": on", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.key) + " " + c.shown);
    // Saved before the menu is opened, since it takes its values on entering.
    data().set(c.key, c.before);
    open();
    select(c.row);
    for (int key : c.keys) press(key);
    EXPECT_EQ(menu->getSetting(c.row), c.shown);
    // Finds the label and value together in the whole text, so the value has to stand on its own
    // row.
    EXPECT_NE(menu->configText->text().find(menu->settingText[static_cast<std::size_t>(c.row)] + c.shown),
              std::string::npos);
    press(Key::ESCAPE);  // writes at once; the out-transition need not end
    EXPECT_EQ(flushedData().get(c.key), c.stored);
    // The live data must agree with the flushed copy, not just one of the two.
    EXPECT_EQ(data().get(c.key), c.stored);
  }
}

TEST_F(ConfigMenuTest, LeavingPutsEveryEditedSettingInConfigForTheNextSong) {
  open();
  select(4);
  press(Key::RIGHT);
  select(6);
  press(Key::RIGHT);
  select(9);
  press(Key::RIGHT);
  // Downscroll has been switched in the menu by now, but a game setting must not follow before the
  // write.
  EXPECT_FALSE(Config::downscroll) << "the statics change only when the menu writes";
  leave();
  EXPECT_DOUBLE_EQ(Config::healthMultiplier, 1.1);
  EXPECT_TRUE(Config::downscroll);
  EXPECT_EQ(Config::bgDim, 1);
  // A row that was not touched is written back with the value it had.
  EXPECT_EQ(Config::accuracy, "simple");
}

TEST_F(ConfigMenuTest, UpAndDownWrapOverTheFourteenRows) {
  open();
  press(Key::UP);
  EXPECT_EQ(menu->configSelected, 13);
  press(Key::DOWN);
  EXPECT_EQ(menu->configSelected, 0);
  press({Key::UP, Key::DOWN});
  EXPECT_EQ(menu->configSelected, 0) << "both in one frame cancel out";
}

TEST_F(ConfigMenuTest, TheDescriptionFollowsTheRowAndTheValue) {
  struct Case {
    int row;
    std::vector<int> keys;
    std::string description;
  };
  const Case cases[] = {
      {0, {}, "Adjust note timings.\nPress \"ENTER\" to start the offset calibration."},
      {3, {}, "Any key press that isn't for a valid note will cause you to miss."},
      {3, {Key::RIGHT}, "You can only  miss while you need to sing."},
      {8, {Key::LEFT}, "Ratings and combo count are hidden."},
      {9, {}, "Adjusts how dark the background is.\nIt is recommended that you use the HUD combo display with a "
              "high background dim."},
      {11, {Key::LEFT}, "Press A (CROSS) to change controller binds."},
      {12, {}, "Change key binds."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.row);
    // A case ends without an exit key, so its edits are not stored and the next one starts from
    // the saved values again.
    open();
    select(c.row);
    for (int key : c.keys) press(key);
    EXPECT_EQ(menu->descText->text(), c.description);
  }

  // This flag in the save data adds the two lines about forcing a calibration.
  data().set("ee1", true);
  open();
  EXPECT_EQ(menu->descText->text(),
            "Adjust note timings.\nPress \"ENTER\" to start the offset calibration.\nHold \"SHIFT\" to force the "
            "pixel calibration.\nHold \"CTRL\" to force the normal calibration.");
}

TEST_F(ConfigMenuTest, HeldKeysRepeatFromTheSixtyFifthFrameEveryTenthOnTheHealthRows) {
  struct Case {
    int row;
    double multiplier;
    int frames;
    std::string shown;
  };
  // The press itself is one change. On the offset row the frames 65 to 100 add 36 more, giving 37,
  // while 64 frames give only the first. On a health row the repeats fall on frames 70, 80, 90 and
  // 100, so 1.0 becomes 1.1 and then 1.5, and 69 frames stop at 1.1.
  const Case cases[] = {
      {0, 1.0, 100, ": 37"},  // the press, then frames 65 to 100
      {0, 1.0, 64, ": 1"},
      {4, 1.0, 100, ": 1.5"},  // the press, then frames 70, 80, 90, 100
      {4, 10.0, 100, ": 0.4"},  // the press wraps 10 to 0
      {5, 1.0, 69, ": 1.1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.row) + " " + c.shown);
    data().set("healthMultiplier", c.multiplier);
    data().set("healthDrainMultiplier", c.multiplier);
    open();
    select(c.row);
    // Looks at every frame, since a value past the top of 10 could appear briefly and be gone by
    // the end.
    hold(Key::RIGHT, c.frames, [&] { EXPECT_NE(menu->getSetting(c.row), ": 10.1"); });
    EXPECT_EQ(menu->getSetting(c.row), c.shown);
    EXPECT_EQ(menu->leftRightCount, 0) << "letting go resets the count";
  }
}

TEST_F(ConfigMenuTest, MultipliersAreShownAndStoredInWholeTenths) {
  data().set("healthMultiplier", 1.25);
  data().set("healthDrainMultiplier", 0.99);
  open();
  // Further digits are cut, not rounded: 1.25 shows as 1.2 and 0.99 as 0.9.
  EXPECT_EQ(menu->getSetting(4), ": 1.2");
  EXPECT_EQ(menu->getSetting(5), ": 0.9");
  leave();
  EXPECT_EQ(flushedData().get("healthMultiplier"), 1.2);
  EXPECT_EQ(flushedData().get("healthDrainMultiplier"), 0.9);

  // What the menu writes comes back unchanged.
  for (int tenths = 0; tenths <= 100; ++tenths) EXPECT_EQ(rt::stdInt(tenths / 10.0 * 10), tenths) << tenths;
}

TEST_F(ConfigMenuTest, TypedPresetsWriteTheirSettingsAndLeave) {
  struct Case {
    std::vector<int> typed;
    bool leaves;
    const char* accuracy;
    double health;
    int combo;
    bool downscroll;
    bool glow;
    int ghostTap;
  };
  // Saved before: combo 2, downscroll on, glow on, ghost tapping 0.
  const Case cases[] = {
      {{Key::P, Key::E, Key::S, Key::K}, true, "simple", 1.0, 2, false, true, 1},
      {{Key::D, Key::A, Key::W, Key::P}, true, "complex", 5.0, 1, true, false, 2},
      {{Key::T, Key::I, Key::L, Key::M}, true, "simple", 1.0, 0, true, true, 0},
      {{Key::D, Key::A, Key::W}, false, "none", 2.0, 2, true, true, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.typed));
    // Saved anew for each case, because a preset that leaves the menu overwrites these values.
    data().set("accuracy", "none");
    data().set("healthMultiplier", 2.0);
    data().set("comboType", 2);
    data().set("downscroll", true);
    data().set("noteGlow", true);
    data().set("ghostTapType", 0);
    data().set("offset", 7.0);
    open();
    // TAB stays down while the letters are typed; letting go of it empties the collected keys.
    h.pressFlxKey(Key::TAB);
    h.step();
    EXPECT_TRUE(menu->tabDisplay->visible);
    for (int key : c.typed) press(key);
    EXPECT_EQ(menu->tabKeys.size(), c.typed.size()) << "TAB is never collected";
    h.releaseFlxKey(Key::TAB);
    h.step();
    EXPECT_FALSE(menu->tabDisplay->visible);
    EXPECT_TRUE(menu->tabKeys.empty());
    // A finished word makes the menu leave and stop taking changes. Three letters of a four-letter
    // word do neither, and the saved values stay as they were.
    EXPECT_EQ(!menu->canChangeItems, c.leaves);
    EXPECT_EQ(data().get("accuracy"), c.accuracy);
    EXPECT_EQ(data().get("healthMultiplier"), c.health);
    EXPECT_EQ(data().get("comboType"), c.combo);
    EXPECT_EQ(data().get("downscroll"), c.downscroll);
    EXPECT_EQ(data().get("noteGlow"), c.glow);
    EXPECT_EQ(data().get("ghostTapType"), c.ghostTap);
    // The offset belongs to no preset, so the saved 7 comes through each of them.
    EXPECT_EQ(data().get("offset"), 7.0);
    if (c.leaves) {
      EXPECT_EQ(flushedData().get("accuracy"), c.accuracy);
      ASSERT_TRUE(stepUntilLeft(menu));
      EXPECT_TRUE(stateAs<QuorvelMenu>());
    }
  }
}

TEST_F(ConfigMenuTest, HoldingTabSuspendsTheRowsButBackStillLeaves) {
  open();
  h.pressFlxKey(Key::TAB);
  h.step();
  press(Key::RIGHT);
  press(Key::DOWN);
  // RIGHT and DOWN would have moved the offset to 1 and the cursor to row 1 if the rows were still
  // listening.
  EXPECT_EQ(menu->configSelected, 0);
  EXPECT_EQ(menu->offsetValue, 0);
  press(Key::ESCAPE);
  EXPECT_FALSE(menu->canChangeItems);
  h.releaseFlxKey(Key::TAB);
  ASSERT_TRUE(stepUntilLeft(menu));
  EXPECT_TRUE(stateAs<QuorvelMenu>());
}

TEST_F(ConfigMenuTest, BackspaceRestoresTheDefaultsButTheDimAndLeavesOnce) {
  data().set("bgDim", 2);
  data().set("ee1", true);
  data().set("downscroll", true);
  data().set("offset", 12.0);
  auto target = std::make_shared<TargetStandIn>();
  ConfigMenu::exitTo = target;
  open();
  select(9);
  // Raises the dim from 2 to 3. The menu writes its own values before the defaults go over them,
  // and as the dim is not among the defaults, 3 is what remains.
  press(Key::RIGHT);  // the dim the menu writes first stays
  press(Key::BACKSPACE);
  ASSERT_TRUE(stepUntilLeft(menu));
  EXPECT_EQ(flx::G::state(), target);

  const rt::Value saved = flushedData();
  EXPECT_EQ(saved.get("offset"), 0.0);
  EXPECT_EQ(saved.get("accuracy"), "simple");
  EXPECT_EQ(saved.get("downscroll"), false);
  EXPECT_EQ(saved.get("noFpsCap"), true);
  EXPECT_EQ(saved.get("controllerScheme"), 0);
  EXPECT_EQ(saved.get("bgDim"), 3);
  EXPECT_EQ(saved.get("ee1"), false) << "the reset is flushed";
  EXPECT_FALSE(Config::downscroll);

  // With the flag reset, the description is back to its short form without the SHIFT and CTRL
  // lines.
  open();
  EXPECT_EQ(menu->descText->text(), "Adjust note timings.\nPress \"ENTER\" to start the offset calibration.");
}

TEST_F(ConfigMenuTest, LeavingGoesToExitToAndClearsIt) {
  open();
  // Opening the menu fills in the target when none was given, so it is set before any key is
  // pressed.
  EXPECT_TRUE(std::dynamic_pointer_cast<QuorvelMenu>(ConfigMenu::exitTo)) << "none given: the main menu";
  press(Key::ESCAPE);
  // The music stops with the key press, before the out-transition has run.
  EXPECT_FALSE(flx::G::sound().music->playing());
  ASSERT_TRUE(stepUntilLeft(menu));
  EXPECT_TRUE(stateAs<QuorvelMenu>());
  // Cleared on leaving; otherwise the next visit would return to the old target.
  EXPECT_EQ(ConfigMenu::exitTo, nullptr);

  auto target = std::make_shared<TargetStandIn>();
  ConfigMenu::exitTo = target;
  open();
  leave();
  EXPECT_EQ(flx::G::state(), target);
  EXPECT_EQ(ConfigMenu::exitTo, nullptr);
}

TEST_F(ConfigMenuTest, ExitToSurvivesASubScreen) {
  auto target = std::make_shared<TargetStandIn>();
  ConfigMenu::exitTo = target;
  open();
  select(12);
  press(Key::ENTER);
  ASSERT_TRUE(stepUntilLeft(menu));
  ASSERT_NE(stateAs<KeyBindMenu>(), nullptr);
  press(Key::ESCAPE);
  // Coming back creates a new menu, so the fixture has to take hold of that one before it can
  // leave through it.
  menu = std::dynamic_pointer_cast<ConfigMenu>(flx::G::state());
  ASSERT_NE(menu, nullptr);
  // Opening the sub-screen is not a real exit: the target has to be kept for the new menu.
  EXPECT_EQ(ConfigMenu::exitTo, target);
  leave();
  EXPECT_EQ(flx::G::state(), target);
}

TEST_F(ConfigMenuTest, RowsThatOpenAScreen) {
  struct Case {
    const char* name;
    int row;
    int scheme;
    std::vector<int> keys;
    std::string opens;  // empty: the menu stays
  };
  // Calibration opens on ENTER only, as SPACE on that row opens nothing. The gamepad binds open
  // only while the scheme is 3, the custom one.
  const Case cases[] = {
      {"calibration with ENTER", 0, 0, {Key::ENTER}, "config::AutoOffsetState"},
      {"no calibration with SPACE", 0, 0, {Key::SPACE}, ""},
      {"cache settings", 10, 0, {Key::SPACE}, "config::CacheSettings"},
      {"gamepad binds on [CUSTOM]", 11, 3, {Key::ENTER}, "config::KeyBindMenuController"},
      {"nothing on another scheme", 11, 1, {Key::ENTER}, ""},
      {"key binds", 12, 0, {Key::ENTER}, "config::KeyBindMenu"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    data().set("controllerScheme", c.scheme);
    data().set("offset", 0.0);
    open();
    select(c.row);
    // RIGHT and LEFT cancel out, so row 11 is back on its scheme when ENTER comes: 3 wraps to 0
    // and returns to 3. Row 0 gets one more RIGHT, leaving an offset of 1 that must turn up in the
    // saved slot.
    press(Key::RIGHT);  // an edit that opening a screen writes
    press(Key::LEFT);
    if (c.row == 0) press(Key::RIGHT);
    for (int key : c.keys) press(key);
    if (c.opens.empty()) {
      h.stepFor(1);
      EXPECT_EQ(flx::G::state(), menu);
      continue;
    }
    EXPECT_FALSE(menu->canChangeItems);
    // If this were taken as an exit, the menu would go to its target and not to the screen just
    // chosen.
    press(Key::ESCAPE);  // ignored once the menu is leaving
    ASSERT_TRUE(stepUntilLeft(menu));
    EXPECT_EQ(flx::G::state()->stateName(), c.opens);
    if (c.row == 0) {
      EXPECT_EQ(flushedData().get("offset"), 1.0);
    }
    if (c.row == 10) {
      EXPECT_TRUE(std::dynamic_pointer_cast<ConfigMenu>(CacheSettings::returnLoc));
    }
    EXPECT_NE(ConfigMenu::exitTo, nullptr);
  }
}

TEST_F(ConfigMenuTest, TheCalibrationIsForcedWithShiftAndForbiddenWithControl) {
  const std::pair<std::vector<int>, int> cases[] = {
      {{Key::ENTER}, 0}, {{Key::SHIFT, Key::ENTER}, 1}, {{Key::CONTROL, Key::ENTER}, -1}};
  for (const auto& [keys, forced] : cases) {
    SCOPED_TRACE(forced);
    // A value that no case expects, so even the plain 0 has to be written by the menu.
    AutoOffsetState::forceEasterEgg = 5;
    open();
    press(keys);
    EXPECT_EQ(AutoOffsetState::forceEasterEgg, forced);
  }
}

TEST_F(ConfigMenuTest, PressingEscapeTwiceSwitchesOnce) {
  auto target = std::make_shared<TargetStandIn>();
  ConfigMenu::exitTo = target;
  open();
  press(Key::ESCAPE);
  press(Key::RIGHT);
  press(Key::ESCAPE);
  // The RIGHT between the two presses came after leaving had begun and must not count.
  EXPECT_EQ(menu->offsetValue, 0);
  ASSERT_TRUE(stepUntilLeft(menu));
  EXPECT_EQ(flx::G::state(), target);
  // A second switch queued by the second press would show within these frames.
  h.step(10);
  EXPECT_EQ(flx::G::state(), target);
}

TEST_F(ConfigMenuTest, TheMenuMusicStartsUnlessASubScreenKeptItPlaying) {
  open();
  ASSERT_TRUE(flx::G::sound().music);
  // The reference is kept across the playMusic call below, so it relies on the same sound object
  // being used for the next song.
  const auto& music = *flx::G::sound().music;
  EXPECT_TRUE(music.playing());

  flx::G::sound().playMusic(Paths::music("offsetSong"), 0.5);
  // Set just before opening and used up by it: the menu turns it back on, so only this one visit
  // keeps the other song.
  ConfigMenu::startSong = false;
  open();
  EXPECT_TRUE(ConfigMenu::startSong);
  EXPECT_GT(music.volume(), 0.5);
  EXPECT_LT(music.volume(), 0.52) << "kept, and rising by 0.5 a second";
  h.stepFor(1);
  // The rise stops at 0.8. At 0.5 a second the step from 0.5 takes 0.6 s.
  EXPECT_NEAR(music.volume(), 0.8, 0.01);
}

TEST_F(ConfigMenuTest, DamagedSettingsAreShownAndStoredInRange) {
  // Each value has a wrong type, an unknown name or a number outside its range, and the menu has
  // to open with all of them at once.
  data().set("offset", "soon");
  data().set("accuracy", "fancy");
  data().set("healthMultiplier", 1e300);
  data().set("healthDrainMultiplier", -4.0);
  data().set("comboType", 7);
  data().set("downscroll", rt::Value::object());
  data().set("ghostTapType", -1);
  data().set("controllerScheme", 9);
  data().set("noteGlow", "ALT 1");
  data().set("bgDim", 11);
  open();
  for (int row = 0; row < ConfigMenu::rowCount; ++row) {
    // Those two rows open screens and have no value. For the others, more than two characters
    // means that something follows the colon and the space.
    if (row != 10 && row != 12) {
      EXPECT_GT(menu->getSetting(row).size(), 2U) << "row " << row;
    }
  }
  EXPECT_EQ(menu->getSetting(0), ": 0");
  EXPECT_EQ(menu->getSetting(1), ": complex");
  leave();
  const rt::Value saved = flushedData();
  EXPECT_EQ(saved.get("offset"), 0.0);
  EXPECT_EQ(saved.get("accuracy"), "complex");
  // A number above the range becomes the first choice and one below it the last: 7, 9 and 11 turn
  // into 0, while -1 turns into 2.
  EXPECT_EQ(saved.get("comboType"), 0);
  EXPECT_EQ(saved.get("ghostTapType"), 2);
  EXPECT_EQ(saved.get("controllerScheme"), 0);
  EXPECT_EQ(saved.get("bgDim"), 0);
  EXPECT_TRUE(saved.get("downscroll").isBool());
  // For the multipliers only the range from 0 to 10 is required, not a particular value.
  for (const char* key : {"healthMultiplier", "healthDrainMultiplier"}) {
    const double value = saved.get(key).asFloat();
    EXPECT_GE(value, 0) << key;
    EXPECT_LE(value, 10) << key;
  }
}

}  // namespace
}  // namespace config
