/*
 * Runs the screen that refreshes the image and sound caches after a cache setting changed, and
 * checks what each cache holds afterwards. Two static flags say whether music or graphics are to
 * be redone, and the saved switches say which lists are loaded again. Images are cached on the
 * stepping thread over several frames, songs by a worker job that the tests mostly hold back and
 * run by hand. When both are done the screen moves on to its next state.
 */
#include "config/CacheReload.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "source/FrontEndTest.h"
#include "GPUBitmap.h"
#include "ImageCache.h"
#include "Startup.h"
#include "config/ConfigMenu.h"
#include "platform/AssetLibrary.h"
#include "platform/Assets.h"

namespace config {
namespace {

class SettingsMenuStandIn : public flx::State {};

class CacheReloadTest : public FrontEndTest {
 protected:
  void startReload(bool doMusic, bool doGraphics, const std::string& savedData, bool realWorker = false) {
    // Set before the screen is made in the callback below, so it starts with the flags of this
    // test.
    CacheReload::doMusic = doMusic;
    CacheReload::doGraphics = doGraphics;
    start(
        [this] {
          reload = std::make_shared<CacheReload>();
          // Noted now, because the next line replaces the menu the screen made for itself.
          madeSettingsMenu = dynamic_cast<ConfigMenu*>(reload->nextState.get()) != nullptr;
          // An empty state with a type of its own makes the switch easy to detect and adds no
          // images to the counts.
          reload->nextState = menu = std::make_shared<SettingsMenuStandIn>();
          return reload;
        },
        savedData, realWorker);
    // Bound before the tests step their frames, in which the screen does its work by the saved
    // switches.
    flx::G::save().bind("data");
  }

  bool inMenu() { return stateAs<SettingsMenuStandIn>() != nullptr; }

  audio::SoundCache& sounds() { return platform::AssetLibrary::current().soundCache(); }

  std::shared_ptr<CacheReload> reload;
  std::shared_ptr<flx::State> menu;
  /// Whether the reload made a settings menu to go on to.
  bool madeSettingsMenu = false;
};

TEST_F(CacheReloadTest, GraphicsTurnedOnDropsEveryImageAndCachesBothListsAgain) {
  // An image that has to go, and below it a song that has to stay because only graphics are
  // redone.
  ImageCache::add("assets/images/menuDesat.png");
  sounds().get("assets/music/Popped_Inst.ogg");

  startReload(false, true, R"({"musicPreload2": true, "charPreload2": true, "graphicsPreload2": true})");
  harness->step();
  EXPECT_FALSE(ImageCache::exists("assets/images/menuDesat.png"));
  EXPECT_TRUE(pendingJobs.empty());
  EXPECT_TRUE(sounds().has("assets/music/Popped_Inst.ogg"));

  // The two lists run side by side; the switch comes in the frame after the
  // longer one finishes.
  int frames = 1;
  // The counter starts at 1 for the frame stepped above, and the comma expression adds one at each
  // check before asking for the menu.
  ASSERT_TRUE(stepUntil([&] { return ++frames, inMenu(); }, 40));
  EXPECT_EQ(frames, static_cast<int>(Startup::characters.size()) + 2 + 1);
  // The exact sum would be off if an image stood in both lists or an old one were left behind.
  EXPECT_EQ(ImageCache::cache.size(), Startup::characters.size() + Startup::graphics.size());
}

TEST_F(CacheReloadTest, CharactersTurnedOffCachesOnlyTheOtherImages) {
  startReload(false, true, R"({"musicPreload2": false, "charPreload2": false, "graphicsPreload2": true})");
  ASSERT_TRUE(stepUntil([this] { return inMenu(); }, 40));
  EXPECT_EQ(ImageCache::cache.size(), Startup::graphics.size());
  // One of the character images, which the switch for characters keeps out.
  EXPECT_FALSE(ImageCache::exists("assets/images/BOYFRIEND.png"));
}

TEST_F(CacheReloadTest, MusicTurnedOffDropsTheSongsAndLeavesInItsFirstFrame) {
  sounds().get("assets/music/Popped_Inst.ogg");
  sounds().get("assets/sounds/scrollMenu.ogg");
  ImageCache::add("assets/images/titleBG.png");
  startReload(true, false, R"({"musicPreload2": false, "charPreload2": true, "graphicsPreload2": true})");
  harness->step(2);
  EXPECT_TRUE(madeSettingsMenu);
  EXPECT_TRUE(inMenu());
  // Only the music goes: the menu sound in the same cache and the image in the other one both
  // stay.
  EXPECT_FALSE(sounds().has("assets/music/Popped_Inst.ogg"));
  EXPECT_TRUE(sounds().has("assets/sounds/scrollMenu.ogg"));
  EXPECT_TRUE(ImageCache::exists("assets/images/titleBG.png"));
}

TEST_F(CacheReloadTest, MusicTurnedOnWaitsForTheWorker) {
  startReload(true, false, R"({"musicPreload2": true, "charPreload2": false, "graphicsPreload2": false})");
  // The job is queued and not run here, so however many frames pass, the screen has to wait for
  // it.
  harness->step(20);
  ASSERT_EQ(pendingJobs.size(), 1U);
  EXPECT_FALSE(inMenu());
  runPendingJobs();
  harness->step(2);
  EXPECT_TRUE(inMenu());
  EXPECT_TRUE(sounds().has("assets/music/Vub_Inst.ogg"));
}

TEST_F(CacheReloadTest, TheRealWorkerRecachesTheSongsWhileThisThreadRecachesTheImages) {
  sounds().get("assets/music/Popped_Inst.ogg");
  startReload(true, true, R"({"musicPreload2": true, "charPreload2": true, "graphicsPreload2": true})", true);
  // Waits by the clock instead of by a number of frames, since a real thread does the loading.
  ASSERT_TRUE(stepUntilInRealTime([this] { return inMenu(); }));
  EXPECT_TRUE(sounds().has("assets/music/Popped_Inst.ogg"));
  // This song was not loaded beforehand, so finding it proves the caching ran; the one above could
  // merely be left over.
  EXPECT_TRUE(sounds().has("assets/music/Flamebrain_Inst.ogg"));
  EXPECT_EQ(ImageCache::cache.size(), Startup::characters.size() + Startup::graphics.size());
}

}  // namespace
}  // namespace config
