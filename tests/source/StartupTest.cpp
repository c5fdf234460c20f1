#include "Startup.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "FrontEndTest.h"
#include "ImageCache.h"
#include "StoryMenuState.h"
#include "TempAssets.h"
#include "UIStateExt.h"
#include "config/CacheSettings.h"
#include "flx/core/G.h"
#include "flx/input/KeyCode.h"
#include "platform/Assets.h"
#include "title/TitleScreen.h"

namespace {

std::string switches(bool music, bool characters, bool graphics) {
  auto word = [](bool on) { return on ? "true" : "false"; };
  return std::string(R"({"musicPreload2": )") + word(music) + R"(, "charPreload2": )" + word(characters) +
         R"(, "graphicsPreload2": )" + word(graphics) + "}";
}

// What the loader showed in one frame.
struct Frame {
  std::string line;
  std::string splash;  // the animation playing
  bool switchRequested = false;
};

class StartupTest : public FrontEndTest {
 protected:
  void startLoader(const std::string& savedData) {
    start([this] { return loader = std::make_shared<Startup>(); }, savedData);
  }

  /// Steps until the opening animation has ended (caching begins in that
  /// frame) and returns that frame's record, then records `more` frames.
  std::vector<Frame> framesFromCaching(int more) {
    EXPECT_TRUE(stepUntil([this] { return loader->cacheStart; }));
    std::vector<Frame> frames{record()};
    for (int i = 0; i < more; ++i) {
      harness->step();
      frames.push_back(record());
    }
    return frames;
  }

  Frame record() {
    return {loader->loadingText->text(), loader->splash->animation.name(), harness->engine().switchRequested()};
  }

  std::shared_ptr<Startup> loader;
};

TEST_F(StartupTest, FirstLaunchOpensTheCacheSettingsAndComesBackToAFreshLoader) {
  // A splash sheet without its animations counts as opened at once; the
  // loader must still leave before its first frame could start caching.
  for (const bool brokenSplash : {false, true}) {
    SCOPED_TRACE(brokenSplash ? "splash sheet without animations" : "splash sheet");
    std::optional<TempAssets> assets;
    if (brokenSplash) {
      assets.emplace(std::vector<TempAssets::File>{
          {"assets/images/vantor/mirelSplash.png", "IMAGE", ""},
          {"assets/images/vantor/mirelSplash.xml", "TEXT", "<TextureAtlas/>"},
          {"assets/images/BOYFRIEND.png", "IMAGE", ""},
          {"assets/images/logoBumpin.png", "IMAGE", ""}});
    }
    pendingJobs.clear();
    startLoader("");
    harness->step();  // the loader's create
    harness->step();  // the requested switch
    ASSERT_NE(stateAs<config::CacheSettings>(), nullptr);
    EXPECT_TRUE(config::CacheSettings::noFunMode);
    auto next = std::dynamic_pointer_cast<Startup>(config::CacheSettings::returnLoc);
    ASSERT_NE(next, nullptr);
    EXPECT_NE(next, loader);
    EXPECT_NE(next->nextState, nullptr);
    // Nothing was cached on the way.
    EXPECT_FALSE(loader->cacheStart);
    EXPECT_TRUE(pendingJobs.empty());
    EXPECT_TRUE(ImageCache::cache.empty());
  }
}

TEST_F(StartupTest, AMissingSwitchCountsAsNeverSet) {
  startLoader(R"({"musicPreload2": false, "charPreload2": false})");
  harness->step(2);
  EXPECT_NE(stateAs<config::CacheSettings>(), nullptr);
}

TEST_F(StartupTest, WithEverySwitchOffTheSplashClosesAsSoonAsItHasOpened) {
  startLoader(switches(false, false, false));
  const std::vector<Frame> frames = framesFromCaching(0);
  EXPECT_EQ(frames[0].line, "Caching Assets...");
  EXPECT_EQ(frames[0].splash, "end");
  EXPECT_TRUE(pendingJobs.empty());

  harness->stepFor(0.29);
  EXPECT_EQ(loader->loadingText->text(), "Caching Assets...");
  harness->stepFor(0.02);
  EXPECT_EQ(loader->loadingText->text(), "Done!");

  ASSERT_TRUE(stepUntil([this] { return stateAs<title::TitleScreen>() != nullptr; }));
  EXPECT_EQ(harness->engine().state(), loader->nextState);
}

TEST_F(StartupTest, ImagesAreCachedOnePerListPerFrame) {
  // Graphics only: eleven frames of one image each, the finishing frame,
  // then the closing animation in the frame after, since the closing test
  // runs before the caching steps.
  startLoader(switches(false, false, true));
  const std::vector<Frame> frames = framesFromCaching(12);
  for (int i = 0; i < 11; ++i) {
    EXPECT_EQ(frames[i].line, "Caching Assets...") << "frame " << i + 1;
    EXPECT_EQ(frames[i].splash, "start") << "frame " << i + 1;
  }
  EXPECT_EQ(frames[11].line, "Graphics cached...");
  EXPECT_EQ(frames[11].splash, "start");
  EXPECT_EQ(frames[12].splash, "end");
  EXPECT_EQ(loader->caching.gfxI, 11);
  EXPECT_EQ(loader->caching.charI, 0);
  for (const std::string& key : Startup::graphics) {
    EXPECT_TRUE(ImageCache::exists("assets/images/" + key + ".png")) << key;
  }
  EXPECT_FALSE(ImageCache::exists("assets/images/BOYFRIEND.png"));
}

TEST_F(StartupTest, BothImageListsRunSideBySideAndTheLastLineWins) {
  startLoader(switches(false, true, true));
  const std::vector<Frame> frames = framesFromCaching(14);
  EXPECT_EQ(frames[11].line, "Graphics cached...");
  EXPECT_EQ(frames[13].line, "Characters cached...");
  EXPECT_EQ(frames[13].splash, "start");
  EXPECT_EQ(frames[14].splash, "end");
  EXPECT_EQ(ImageCache::cache.size(), Startup::characters.size() + Startup::graphics.size());
}

TEST_F(StartupTest, TheSplashWaitsForTheSongWorker) {
  startLoader(switches(true, false, false));
  framesFromCaching(0);
  ASSERT_EQ(pendingJobs.size(), 1U);
  harness->stepFor(3);
  EXPECT_EQ(loader->splash->animation.name(), "start");
  EXPECT_EQ(loader->loadingText->text(), "Caching Assets...");

  runPendingJobs();
  harness->step();
  EXPECT_EQ(loader->loadingText->text(), "Songs cached...");
  EXPECT_EQ(loader->splash->animation.name(), "end");
  EXPECT_TRUE(platform::AssetLibrary::current().soundCache().has("assets/music/Popped_Inst.ogg"));
  // Vocal tracks are never cached.
  EXPECT_FALSE(platform::AssetLibrary::current().soundCache().has("assets/music/Popped_Voices.ogg"));
}

TEST_F(StartupTest, AFailedSongWorkerEndsTheWaitWithoutClaimingTheSongsCached) {
  startLoader(switches(true, false, false));
  framesFromCaching(0);
  // Stands in for the loader's worker: one whose job throws what is no
  // exception object.
  pendingJobs.clear();
  loader->caching.songWorker = harness->engine().service<BackgroundJobs>().start([] { throw 42; });
  runPendingJobs();
  harness->step();
  EXPECT_EQ(loader->loadingText->text(), "Songs could not be cached...");
  EXPECT_EQ(loader->splash->animation.name(), "end");
  EXPECT_TRUE(harness->hasTrace("background job failed"));
}

TEST_F(StartupTest, ShuttingDownMidLoadWaitsForTheWorker) {
  start([this] { return loader = std::make_shared<Startup>(); }, switches(true, false, false), true);
  ASSERT_TRUE(stepUntil([this] { return loader->cacheStart; }));
  // The window closes while the songs load: the engine goes, and the
  // worker must neither outlive it nor write into the loader it left.
  loader.reset();
  harness.reset();
  EXPECT_TRUE(platform::AssetLibrary::current().soundCache().has("assets/music/Flamebrain_Inst.ogg"));
}

TEST_F(StartupTest, TheRealWorkerCachesEverySongWhileTheSplashPlaysAndTheImagesAreCached) {
  // The songs decode on the worker while this thread caches the images,
  // plays the splash sound from the same sound cache and draws.
  start([this] { return loader = std::make_shared<Startup>(); }, switches(true, true, true), true);
  ASSERT_TRUE(stepUntilInRealTime([this] { return stateAs<title::TitleScreen>() != nullptr; }));
  EXPECT_EQ(loader->loadingText->text(), "Done!");
  audio::SoundCache& sounds = platform::AssetLibrary::current().soundCache();
  for (const char* song : {"Popped", "Vub", "Flamebrain"}) {
    EXPECT_TRUE(sounds.has("assets/music/" + std::string(song) + "_Inst.ogg")) << song;
  }
  EXPECT_EQ(ImageCache::cache.size(), Startup::characters.size() + Startup::graphics.size());
}

TEST_F(StartupTest, AKeyOpensTheCacheSettingsOnlyWhileTheSplashOpens) {
  // Find the frame in which the opening animation ends.
  startLoader(switches(false, false, false));
  int openingFrames = 0;
  ASSERT_TRUE(stepUntil([&] { return ++openingFrames, loader->cacheStart; }));

  struct Case {
    int pressInFrame;
    bool opensSettings;
  };
  for (const Case& c : {Case{openingFrames - 1, true}, Case{openingFrames, false}}) {
    SCOPED_TRACE(c.pressInFrame);
    startLoader(switches(false, false, false));
    harness->step(c.pressInFrame - 1);
    harness->pressFlxKey(flx::Key::Z);
    harness->step(2);
    EXPECT_EQ(stateAs<config::CacheSettings>() != nullptr, c.opensSettings);
  }
}

TEST_F(StartupTest, TheLoaderInstallsTheDefaultTransitionsAndTheUnlockDefaults) {
  startLoader(R"({"weekUnlocked": [false], "graphicsPreload2": false, "charPreload2": false,
                  "musicPreload2": false})");
  harness->step();
  EXPECT_EQ(UIStateExt::defaultTransInArgs, std::vector<double>{0.6});
  EXPECT_EQ(UIStateExt::defaultTransOutArgs, std::vector<double>{0.6});
  ASSERT_TRUE(UIStateExt::defaultTransIn && UIStateExt::defaultTransOut);
  // The saved list is never copied; the built-in one has 14 true entries.
  EXPECT_EQ(StoryMenuState::weekUnlocked, std::vector<bool>(14, true));
  // Written in memory only: it reaches storage with the next flush.
  EXPECT_EQ(flx::G::save().data.get("bastiWeekUnlocked").type(), rt::Value::Type::Bool);
  EXPECT_FALSE(flx::G::save().data.get("bastiWeekUnlocked").asBool());
  EXPECT_FALSE(flushedData().has("bastiWeekUnlocked"));
}

TEST_F(StartupTest, ASaveWithValuesOfTheWrongTypeStillStartsAndKeepsWhatWasValid) {
  startLoader(R"({"upBind": "NOSUCHKEY", "killBind": "T", "offset": "fast", "bgDim": [],
                  "musicPreload2": 0, "charPreload2": "", "graphicsPreload2": {}})");
  ASSERT_TRUE(stepUntil([this] { return stateAs<title::TitleScreen>() != nullptr; }));
  EXPECT_EQ(flx::G::save().data.get("killBind").toString(), "T");
  // Read as the switches they stand for: off, off, on.
  EXPECT_EQ(loader->caching.gfxI, static_cast<int>(Startup::graphics.size()));
  EXPECT_EQ(loader->caching.charI, 0);
}

TEST_F(StartupTest, ASplashSheetWithoutItsAnimationsDoesNotHoldTheGame) {
  TempAssets assets({{"assets/images/vantor/mirelSplash.png", "IMAGE", ""},
                     {"assets/images/vantor/mirelSplash.xml", "TEXT", "<TextureAtlas/>"}});
  startLoader(switches(false, false, false));
  harness->step();
  EXPECT_TRUE(loader->cacheStart);
  EXPECT_TRUE(stepUntil([this] { return stateAs<title::TitleScreen>() != nullptr; }, 10));
}

TEST_F(StartupTest, AMissingImageInTheListsIsSkipped) {
  TempAssets assets({});
  startLoader(switches(false, true, true));
  ASSERT_TRUE(stepUntil([this] { return loader->caching.charactersCached && loader->caching.graphicsCached; }, 50));
  EXPECT_TRUE(ImageCache::cache.empty());
}

}  // namespace

namespace {

TEST_F(StartupTest, ASongWithoutAnInstrumentalIsCachedFromItsPlainFile) {
  const std::string ogg = platform::Assets::readFile("assets/music/Popped_Inst.ogg");
  TempAssets assets({{"assets/music/Popped.ogg", "MUSIC", ogg}, {"assets/music/Fizzed_Inst.ogg", "MUSIC", ogg}});
  start(nullptr);
  CachingPhase::preloadMusic();
  audio::SoundCache& sounds = platform::AssetLibrary::current().soundCache();
  EXPECT_TRUE(sounds.has("assets/music/Popped.ogg"));
  EXPECT_TRUE(sounds.has("assets/music/Fizzed_Inst.ogg"));
  EXPECT_FALSE(sounds.has("assets/music/Glamour.ogg"));
}

}  // namespace
