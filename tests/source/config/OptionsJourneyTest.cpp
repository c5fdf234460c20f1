// The options as the player meets them: settings changed in the menu, a
// rebound key and a calibrated offset reach the save slot and the next
// song, which the settings menu starts as it does when the pause screen
// opened it.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "Conductor.h"
#include "PlayState.h"
#include "config/AutoOffsetState.h"
#include "config/Config.h"
#include "config/ConfigMenu.h"
#include "config/KeyBindMenu.h"
#include "flx/input/KeyCode.h"
#include "rt/Value.h"
#include "source/config/OptionsTest.h"
#include "support/PlayChart.h"

namespace config {
namespace {

using flx::Key;

constexpr double kNoteTime = 1200;

class OptionsJourneyTest : public OptionsTest {
 protected:
  OptionsJourneyTest() {
    // The tutorial's song with one player's LEFT note.
    PlayState::SONG = playchart::chart({playchart::section(true, {playchart::entry(kNoteTime, 0)})});
    ConfigMenu::exitTo = std::make_shared<PlayState>();
    menu = enter(std::make_shared<ConfigMenu>());
  }

  void select(int row) {
    while (currentMenu()->configSelected != row) press(Key::DOWN);
  }
  std::shared_ptr<ConfigMenu> currentMenu() { return std::dynamic_pointer_cast<ConfigMenu>(flx::G::state()); }
  /// Leaves the settings menu and waits for the song it leads to.
  std::shared_ptr<PlayState> leaveForTheSong() {
    press(Key::ESCAPE);
    for (int i = 0; i < 300 && !stateAs<PlayState>(); ++i) h.step();
    auto play = std::dynamic_pointer_cast<PlayState>(flx::G::state());
    EXPECT_NE(play, nullptr);
    return play;
  }
  double pendingNoteTime(const PlayState& play) const {
    return play.unspawnNotes.empty() ? -1 : play.unspawnNotes.front()->strumTime;
  }

  std::shared_ptr<ConfigMenu> menu;
};

TEST_F(OptionsJourneyTest, EverySettingReachesTheSaveSlotAndTheNextSong) {
  struct Row {
    int row;
    std::vector<int> keys;
  };
  const Row edits[] = {{0, {Key::RIGHT, Key::RIGHT, Key::RIGHT}},  // offset 3
                       {1, {Key::RIGHT}},                          // complex
                       {2, {Key::RIGHT}},                          // framerate capped
                       {3, {Key::RIGHT}},                          // not singing
                       {4, {Key::RIGHT}},                          // 1.1
                       {5, {Key::LEFT}},                           // 0.9
                       {6, {Key::RIGHT}},                          // downscroll
                       {7, {Key::RIGHT}},                          // glow
                       {8, {Key::RIGHT}},                          // hud
                       {9, {Key::RIGHT, Key::RIGHT}},              // 20 %
                       {11, {Key::RIGHT}},                         // ALT 1
                       {13, {Key::RIGHT}}};                        // flashing lights
  for (const Row& edit : edits) {
    select(edit.row);
    for (int key : edit.keys) press(key);
  }
  const auto play = leaveForTheSong();
  ASSERT_NE(play, nullptr);

  const rt::Value saved = flushedData();
  EXPECT_EQ(saved.get("offset"), 3.0);
  EXPECT_EQ(saved.get("accuracy"), "complex");
  EXPECT_EQ(saved.get("noFpsCap"), false);
  EXPECT_EQ(saved.get("ghostTapType"), 1);
  EXPECT_EQ(saved.get("healthMultiplier"), 1.1);
  EXPECT_EQ(saved.get("healthDrainMultiplier"), 0.9);
  EXPECT_EQ(saved.get("downscroll"), true);
  EXPECT_EQ(saved.get("noteGlow"), true);
  EXPECT_EQ(saved.get("comboType"), 1);
  EXPECT_EQ(saved.get("bgDim"), 2);
  EXPECT_EQ(saved.get("controllerScheme"), 1);
  EXPECT_EQ(saved.get("flashingLights"), true);

  // The song the menu leads to reads them: the receptors at the bottom, the
  // note 3 ms later, the rest through Config.
  EXPECT_EQ(play->strumLine->y, 570);
  EXPECT_EQ(pendingNoteTime(*play), kNoteTime + 3);
  EXPECT_EQ(Config::accuracy, "complex");
  EXPECT_EQ(Config::ghostTapType, 1);
  EXPECT_EQ(Config::comboType, 1);
  EXPECT_EQ(Config::bgDim, 2);
  EXPECT_EQ(Config::controllerScheme, 1);
  EXPECT_EQ(ConfigMenu::exitTo, nullptr);
}

TEST_F(OptionsJourneyTest, ALeftKeyReboundInTheMenuHitsTheNote) {
  select(12);
  press(Key::ENTER);
  for (int i = 0; i < 300 && !stateAs<KeyBindMenu>(); ++i) h.step();
  ASSERT_TRUE(stateAs<KeyBindMenu>());
  press(Key::ENTER);
  press(Key::Q);
  press(Key::ESCAPE);
  ASSERT_TRUE(currentMenu());
  EXPECT_EQ(flushedData().get("leftBind"), "Q");

  const auto play = leaveForTheSong();
  ASSERT_NE(play, nullptr);
  for (int i = 0; i < 144 * 10 && Conductor::songPosition < kNoteTime - 10; ++i) h.step();
  press(Key::Q);
  EXPECT_EQ(play->combo, 1);
  EXPECT_GT(play->songScore, 0);
}

TEST_F(OptionsJourneyTest, ACalibrationThirtyMillisecondsLateShiftsTheNextSongsNotes) {
  flx::G::setUpdateFramerate(100);  // steps of 10 ms
  press(Key::ENTER);
  for (int i = 0; i < 300 && !stateAs<AutoOffsetState>(); ++i) h.step();
  auto calibration = std::dynamic_pointer_cast<AutoOffsetState>(flx::G::state());
  ASSERT_NE(calibration, nullptr);
  for (double beat = 4800; beat <= 12000; beat += 600) {
    while (Conductor::songPosition < beat + 20) h.step();
    press(Key::SPACE);
  }
  EXPECT_EQ(calibration->hitBeats, 13);
  h.pressFlxKey(Key::ENTER);
  for (int i = 0; i < 300 && !currentMenu(); ++i) h.step();
  h.releaseFlxKey(Key::ENTER);
  ASSERT_TRUE(currentMenu());
  EXPECT_EQ(flushedData().get("offset"), 30);

  const auto play = leaveForTheSong();
  ASSERT_NE(play, nullptr);
  EXPECT_EQ(pendingNoteTime(*play), kNoteTime + 30);
}

}  // namespace
}  // namespace config
