// The older menus end to end over the real game classes: the older main
// menu as the first screen, its gallery and back, the older story menu, and
// a week started from it that plays by autoplay in the play state.
// With QUORVEL_OLD_MENU_SHOTS set to a folder, each screen is drawn by the
// software renderer and written there as a PNG to look at.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "Conductor.h"
#include "MainMenuState.h"
#include "PlayState.h"
#include "PlayerSettings.h"
#include "StoryMenuState.h"
#include "config/KeyBinds.h"
#include "flx/core/G.h"
#include "flx/core/Save.h"
#include "flx/input/GamepadManager.h"
#include "flx/input/KeyCode.h"
#include "flx/input/Keyboard.h"
#include "platform/MemorySaveStore.h"
#include "shell/GameStatics.h"
#include "testkit/Harness.h"

namespace {

using flx::Key;

const char* shotFolder() { return std::getenv("QUORVEL_OLD_MENU_SHOTS"); }

class OldMenusWalkTest : public ::testing::Test {
 protected:
  OldMenusWalkTest() {
    initStatics(h.engine().random());
    flx::G::save().setStore(store);
    flx::G::save().bind("data");
    flx::G::keys();
    flx::G::gamepads();
    config::KeyBinds::keyCheck();
    PlayerSettings::init();
  }
  ~OldMenusWalkTest() override { initStatics(h.engine().random()); }

  void tap(int key) {
    h.pressFlxKey(key);
    h.step();
    h.releaseFlxKey(key);
    h.step();
  }
  std::string screen() { return std::string(flx::G::state()->stateName()); }
  void shoot(const std::string& name) {
    if (shotFolder()) {
      EXPECT_TRUE(h.writePng(std::string(shotFolder()) + "/" + name + ".png"));
    }
  }

  testkit::Harness h{[] { return std::make_shared<MainMenuState>(); },
                     shotFolder() ? testkit::Harness::Rendering::SOFTWARE : testkit::Harness::Rendering::NONE};
  std::shared_ptr<platform::MemorySaveStore> store = std::make_shared<platform::MemorySaveStore>();
};

TEST_F(OldMenusWalkTest, FromTheOlderMainMenuThroughTheGalleryAndTheStoryMenuIntoASongPlayedByAutoplay) {
  h.stepFor(1);
  ASSERT_EQ(screen(), "MainMenuState");
  shoot("main-menu");

  tap(Key::EIGHT);
  h.stepFor(1);
  ASSERT_EQ(screen(), "FuckState");
  shoot("gallery");

  // The gallery has no way out of its own: the walk brings the menu back.
  flx::G::switchState(std::make_shared<MainMenuState>());
  h.stepFor(1);
  ASSERT_EQ(screen(), "MainMenuState");

  tap(Key::ENTER);
  h.stepFor(2);
  ASSERT_EQ(screen(), "StoryMenuState");
  h.stepFor(1);
  shoot("story-menu");

  tap(Key::ENTER);
  h.stepFor(2);
  ASSERT_EQ(screen(), "PlayState");
  auto* play = PlayState::instance;
  ASSERT_NE(play, nullptr);
  EXPECT_TRUE(PlayState::isStoryMode);
  EXPECT_EQ(PlayState::SONG.get("song").asString(), "Popped");

  // The week opens with its dialogue; ACCEPT reads it through.
  for (int i = 0; i < 60 && !play->startedCountdown; ++i) {
    tap(Key::ENTER);
    h.stepFor(0.4);
  }
  ASSERT_TRUE(play->startedCountdown);
  h.pressFlxKey(Key::SHIFT);
  tap(Key::TAB);
  h.releaseFlxKey(Key::SHIFT);
  ASSERT_TRUE(play->autoplay);

  for (int i = 0; i < 144 * 30 && (play->startingSong || play->totalNotesHit < 4); ++i) h.step();
  EXPECT_FALSE(play->startingSong);
  EXPECT_GT(Conductor::songPosition, 0);
  EXPECT_GE(play->totalNotesHit, 4);
  EXPECT_GT(play->songScore, 0);
  EXPECT_EQ(play->misses, 0);
  EXPECT_EQ(screen(), "PlayState");
  shoot("play");
}

}  // namespace
