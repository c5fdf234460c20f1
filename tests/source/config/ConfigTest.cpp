/*
 * Checks how settings and key bindings move between the save data, the statics of Config and
 * player one's controls. The two check calls fill gaps in the save data, a reload copies settings
 * into the statics, and write and resetSettings store values and then reload by themselves. A
 * typical test prepares the save data through data(), runs one of these steps, and compares stored
 * values, statics, traces and whether a flush happened. Where defaults have to reach the statics,
 * configCheck must run before reload.
 */
#include "config/Config.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "source/GameTest.h"
#include "PlayerSettings.h"
#include "config/KeyBinds.h"
#include "flx/input/KeyCode.h"

using config::Config;
using config::KeyBinds;

namespace {

using ConfigTest = GameTest;

// The order matters: the reset test takes this list without its last two entries as the exact key
// order that resetSettings stores. A setting that a reset restores therefore belongs before bgDim.
const char* const kSettingKeys[] = {"offset",   "accuracy",     "healthMultiplier", "healthDrainMultiplier",
                                    "comboType", "downscroll",   "noteGlow",         "ghostTapType",
                                    "noFpsCap",  "flashingLights", "controllerScheme", "bgDim", "ee1"};
const char* const kBindKeys[] = {"upBind",           "downBind",           "leftBind",
                                 "rightBind",        "killBind",           "upBindController",
                                 "downBindController", "leftBindController", "rightBindController"};

}  // namespace

TEST_F(ConfigTest, FirstRunFillsEverySettingAndBindingWithoutWritingAnything) {
  h.clearTraces();
  KeyBinds::keyCheck();
  Config::configCheck();

  // 13 settings plus 9 bindings.
  EXPECT_EQ(data().keys().size(), 22u);
  const std::pair<const char*, rt::Value> expected[] = {
      {"offset", 0.0},           {"accuracy", "simple"},     {"healthMultiplier", 1.0},
      {"healthDrainMultiplier", 1.0}, {"comboType", 0},      {"downscroll", false},
      {"noteGlow", false},       {"ghostTapType", 0},        {"noFpsCap", true},
      {"flashingLights", false}, {"controllerScheme", 0},    {"bgDim", 0},
      {"ee1", false},            {"upBind", "W"},            {"downBind", "S"},
      {"leftBind", "A"},         {"rightBind", "D"},         {"killBind", "R"},
      {"upBindController", "Y"}, {"downBindController", "A"}, {"leftBindController", "X"},
      {"rightBindController", "B"},
  };
  for (const auto& [key, value] : expected) {
    // The type is compared on its own, so that an Int 0 stored for offset, whose default is the
    // Float 0.0, cannot pass on an equal value alone.
    EXPECT_EQ(data()[key].type(), value.type()) << key;
    EXPECT_TRUE(data()[key] == value) << key << " is " << data()[key].toString();
  }
  const char* const traces[] = {"No UP", "No DOWN", "No LEFT", "No RIGHT", "No KILL", "No Controller UP",
                                "No Controller DOWN", "No Controller LEFT", "No Controller RIGHT"};
  // Nine missing bindings give nine traces, so filling the 13 settings is silent. The fatal
  // assertion also keeps the loop below from indexing past a shorter list.
  ASSERT_EQ(h.traces().size(), 9u);
  for (std::size_t i = 0; i < 9; ++i) EXPECT_NE(h.traces()[i].find(traces[i]), std::string::npos) << h.traces()[i];
  EXPECT_FALSE(flushed());
  EXPECT_EQ(Config::accuracy, "") << "the statics wait for the first reload";
}

TEST_F(ConfigTest, AFullSlotIsLeftAsItIs) {
  // The number goes even under settings whose default is text or a boolean, such as accuracy and
  // noteGlow, and must survive there: configCheck does not replace a value merely because its type
  // differs from the default's.
  for (const char* key : kSettingKeys) data().set(key, 7);
  for (const char* key : kBindKeys) data().set(key, "Q");
  data().set("downscroll", rt::Value());  // null counts as missing
  h.clearTraces();
  KeyBinds::keyCheck();
  Config::configCheck();
  for (const char* key : kSettingKeys) {
    if (std::string(key) != "downscroll") {
      EXPECT_EQ(data()[key].asInt(), 7) << key;
    }
  }
  EXPECT_TRUE(data()["downscroll"].isBool());
  for (const char* key : kBindKeys) EXPECT_EQ(data()[key], rt::Value("Q")) << key;
  // The null downscroll was refilled, yet left no trace, unlike a missing binding.
  EXPECT_TRUE(h.traces().empty());
}

TEST_F(ConfigTest, WriteStoresItsArgumentsInOrderFlushesAndReloads) {
  // flashingLights is the last argument, after bgDim, unlike its place in kSettingKeys. The
  // integers 2, 1, 3 and 4 all differ, so two swapped integer arguments would show up below.
  Config::write(-12.5, "complex", 1.5, 0.5, 2, true, false, 1, false, 3, 4, true);
  EXPECT_TRUE(flushed());
  EXPECT_EQ(data()["offset"].asFloat(), -12.5);
  EXPECT_EQ(data()["accuracy"], rt::Value("complex"));
  EXPECT_EQ(data()["healthMultiplier"].asFloat(), 1.5);
  EXPECT_EQ(data()["healthDrainMultiplier"].asFloat(), 0.5);
  EXPECT_EQ(data()["comboType"].asInt(), 2);
  EXPECT_EQ(data()["downscroll"], rt::Value(true));
  EXPECT_EQ(data()["noteGlow"], rt::Value(false));
  EXPECT_EQ(data()["ghostTapType"].asInt(), 1);
  EXPECT_EQ(data()["noFpsCap"], rt::Value(false));
  EXPECT_EQ(data()["controllerScheme"].asInt(), 3);
  EXPECT_EQ(data()["bgDim"].asInt(), 4);
  EXPECT_EQ(data()["flashingLights"], rt::Value(true));

  // The test calls no reload, so these values prove that write refreshes the statics itself.
  EXPECT_EQ(Config::offset, -12.5);
  EXPECT_EQ(Config::accuracy, "complex");
  EXPECT_EQ(Config::healthMultiplier, 1.5);
  EXPECT_EQ(Config::healthDrainMultiplier, 0.5);
  EXPECT_EQ(Config::comboType, 2);
  EXPECT_TRUE(Config::downscroll);
  EXPECT_FALSE(Config::noteGlow);
  EXPECT_EQ(Config::ghostTapType, 1);
  EXPECT_FALSE(Config::noFpsCap);
  EXPECT_EQ(Config::controllerScheme, 3);
  EXPECT_EQ(Config::bgDim, 4);
  EXPECT_TRUE(Config::flashingLights);
}

TEST_F(ConfigTest, ResetSettingsKeepsTheDimmingLevelAndDoesNotFlush) {
  Config::configCheck();
  // Each of the three values differs from its default (0, false, false), so a kept value can be
  // told from a restored one.
  data().set("bgDim", 2);
  data().set("ee1", true);
  data().set("downscroll", true);
  Config::resetSettings();
  EXPECT_EQ(data()["bgDim"].asInt(), 2);
  EXPECT_EQ(data()["ee1"], rt::Value(true));
  EXPECT_EQ(data()["downscroll"], rt::Value(false));
  // The statics are current without a separate reload, which shows that resetSettings ends with
  // one.
  EXPECT_EQ(Config::bgDim, 2);
  EXPECT_EQ(Config::accuracy, "simple");
  EXPECT_TRUE(Config::noFpsCap);
  EXPECT_FALSE(flushed());
}

TEST_F(ConfigTest, ResetStoresTheFirstRunDefaultsOfEverySettingButTheDimmingLevelAndTheCalibrationFlag) {
  Config::resetSettings();
  // Leaves out bgDim and ee1, which a reset does not touch; on this empty save they must not even
  // appear as keys.
  const std::vector<std::string> resetKeys(std::begin(kSettingKeys), std::end(kSettingKeys) - 2);
  EXPECT_EQ(data().keys(), resetKeys);
  std::vector<rt::Value> resetValues;
  for (const std::string& key : resetKeys) resetValues.push_back(data()[key]);

  // Nulls count as missing, so configCheck fills the same keys again. Comparing with the values
  // copied above keeps the two sets of defaults from drifting apart.
  for (const std::string& key : resetKeys) data().set(key, rt::Value());
  Config::configCheck();
  for (std::size_t i = 0; i < resetKeys.size(); ++i) {
    EXPECT_EQ(resetValues[i].type(), data()[resetKeys[i]].type()) << resetKeys[i];
    EXPECT_TRUE(resetValues[i] == data()[resetKeys[i]]) << resetKeys[i] << " is " << resetValues[i].toString();
  }
}

TEST_F(ConfigTest, ReloadConvertsNumbersAndReadsAbsentValuesAsNothing) {
  data().set("comboType", 2.9);
  data().set("offset", 30);
  // Without a configCheck first, absent settings read as empty, false or 0 and not as their
  // defaults: noFpsCap becomes false although its default is true, and healthMultiplier 0 although
  // its default is 1.0.
  Config::reload();
  EXPECT_EQ(Config::comboType, 2) << "a Float stored for an Int setting is truncated";
  EXPECT_EQ(Config::offset, 30.0);
  EXPECT_EQ(Config::accuracy, "");
  EXPECT_FALSE(Config::noFpsCap);
  EXPECT_EQ(Config::healthMultiplier, 0);
}

TEST_F(ConfigTest, AValueOfAnotherTypeIsTracedAndTheDefaultKept) {
  data().set("upBind", rt::Value::object());
  data().set("killBind", 5);
  data().set("accuracy", rt::Value::object());
  data().set("downscroll", "yes");
  data().set("offset", 12);  // a number for a number is fine
  h.clearTraces();
  // Both checks must run before the reload and before PlayerSettings::init, so that the repaired
  // values are what the statics and the controls pick up.
  KeyBinds::keyCheck();
  Config::configCheck();
  Config::reload();
  EXPECT_EQ(data()["upBind"], rt::Value("W"));
  EXPECT_EQ(data()["killBind"], rt::Value("R"));
  EXPECT_EQ(Config::accuracy, "simple");
  EXPECT_FALSE(Config::downscroll);
  EXPECT_EQ(Config::offset, 12);
  for (const char* key : {"upBind", "killBind", "accuracy", "downscroll"}) {
    EXPECT_TRUE(h.hasTrace(std::string("save value \"") + key + "\" is ")) << key;
  }
  EXPECT_FALSE(h.hasTrace("save value \"offset\""));
  PlayerSettings::init();
  // The W comes from the repaired binding; the arrow key follows it although no binding names it.
  EXPECT_EQ(PlayerSettings::player1->controls->getInputsFor(Control::UP, Device::Keys),
            (std::vector<int>{flx::Key::W, flx::Key::UP}))
      << "the key stays bound";
}

TEST_F(ConfigTest, ResetBindsRestoresTheDefaultsAndRebuildsPlayerOnesKeys) {
  KeyBinds::keyCheck();
  data().set("upBind", "I");
  data().set("upBindController", "START");
  // The controls take their keys from the save data at this point, so the changed binding has to
  // be stored first.
  PlayerSettings::init();
  EXPECT_EQ(PlayerSettings::player1->controls->getInputsFor(Control::UP, Device::Keys),
            (std::vector<int>{flx::Key::I, flx::Key::UP}));
  KeyBinds::resetBinds();
  EXPECT_EQ(data()["upBind"], rt::Value("W"));
  EXPECT_EQ(data()["upBindController"], rt::Value("Y"));
  EXPECT_EQ(PlayerSettings::player1->controls->getInputsFor(Control::UP, Device::Keys),
            (std::vector<int>{flx::Key::W, flx::Key::UP}));
  EXPECT_FALSE(flushed());
}

TEST_F(ConfigTest, TheBindMenusRowsTakeTheirDefaultsAndSavedNamesFromTheBindings) {
  // Rows run left, down, up, right, reset, and the gamepad has no reset row. This differs from the
  // order in which the bindings are stored.
  EXPECT_EQ(KeyBinds::defaultNames(KeyBinds::kKeyboardRows), (std::vector<std::string>{"A", "S", "W", "D", "R"}));
  EXPECT_EQ(KeyBinds::defaultNames(KeyBinds::kGamepadRows), (std::vector<std::string>{"X", "A", "Y", "B"}));

  data().set("leftBind", "Q");
  data().set("downBind", 5);  // not text: the fallback
  const std::vector<std::string> fallbacks{"1", "2", "3", "4", "5"};
  // Fallbacks are matched by row: the saved Q wins in row 0, the number in downBind gives way to
  // "2", and the absent rest take "3", "4" and "5".
  EXPECT_EQ(KeyBinds::savedNames(KeyBinds::kKeyboardRows, fallbacks),
            (std::vector<std::string>{"Q", "2", "3", "4", "5"}));
}

TEST_F(ConfigTest, WritingTheRowsStoresThemUpDownLeftRightThenResetAndFlushes) {
  KeyBinds::write(KeyBinds::kKeyboardRows, {"J", "K", "I", "L", "P"});
  EXPECT_EQ(data().keys(), (std::vector<std::string>{"upBind", "downBind", "leftBind", "rightBind", "killBind"}));
  EXPECT_EQ(data().get("leftBind"), "J");
  EXPECT_EQ(data().get("upBind"), "I");
  EXPECT_EQ(data().get("killBind"), "P");
  EXPECT_TRUE(flushed());

  KeyBinds::write(KeyBinds::kGamepadRows, {"B", "A", "Y", "X"});
  // The four gamepad bindings join the five keyboard ones, which stay in place.
  EXPECT_EQ(data().keys().size(), 9u);
  EXPECT_EQ(data().get("leftBindController"), "B");
  EXPECT_EQ(data().get("rightBindController"), "X");
}

TEST_F(ConfigTest, ThePixelCalibrationFlagIsStoredWithoutAFlush) {
  // An absent flag reads as false, so no configCheck is needed before asking.
  EXPECT_FALSE(Config::pixelCalibrationSeen());
  Config::storePixelCalibrationSeen(true);
  EXPECT_EQ(data().get("ee1"), true);
  EXPECT_TRUE(Config::pixelCalibrationSeen());
  EXPECT_FALSE(flushed());
}
