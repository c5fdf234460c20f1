/*
 * Drives the video sprite, and the state that plays a story cutscene, through a fake video
 * library, so a test decides how far playback gets. A closed gate holds the clip, advance() moves
 * it on, and an open gate lets it run to its end. After touching the gate a test waits for the
 * fake to go idle and then steps the game, because the sprite reacts to the library in its own
 * steps. The recurring checks are that the finish callback counts once and that no library object
 * stays alive.
 */
#include "VideoHandler.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <list>
#include <memory>
#include <string>

#include "Paths.h"
#include "PlayState.h"
#include "Song.h"
#include "StoryVideo.h"
#include "flx/core/G.h"
#include "flx/display/DisplayList.h"
#include "flx/input/KeyCode.h"
#include "flx/sound/SoundFrontEnd.h"
#include "libvlc_fake/FakeApi.h"
#include "source/MenuTest.h"

namespace {

class VideoHandlerTest : public MenuTest {
 protected:
  // The videos are disposed while their library still exists.
  ~VideoHandlerTest() override {
    // Members of this class are destroyed before the base fixture, so a state still running after
    // this body would hold a video whose library is gone. Entering an empty state drops the old
    // one first.
    enter(std::make_shared<flx::State>());
    api.setGate(true);
  }

  /// A skippable video sprite in the running state, played through the fake.
  std::shared_ptr<VideoHandler> playVideo(vlc::FakeApi& through, bool skipable = true) {
    video = std::make_shared<VideoHandler>(0, 0, through);
    flx::G::state()->add(video);
    video->playMP4("assets/videos/clip.mp4", [this] { ++finished; }, false, skipable);
    // Playback goes on apart from the game's steps, so the helper returns only when the fake has
    // settled.
    through.waitUntilIdle();
    return video;
  }

  // Declared before the sprite pointer, so it is destroyed after it: members go in reverse order.
  vlc::FakeApi api{{.frames = 40}};
  std::shared_ptr<VideoHandler> video;
  int finished = 0;
};

TEST_F(VideoHandlerTest, LocalNamesBecomePercentEncodedFileUrisAndUrisStayAsTheyAre) {
  const std::string cwd = std::filesystem::current_path().string();
  struct Case {
    std::string name;
    std::string location;
  };
  // Relative names are made absolute and escaped byte by byte: the é is two bytes in UTF-8 and
  // becomes %C3%A9, and a literal % becomes %25. A name that already has a scheme is left alone,
  // or its %20 would turn into %2520.
  const Case cases[] = {
      {"assets/videos/week1cutscene.mp4", "file://" + cwd + "/assets/videos/week1cutscene.mp4"},
      {"assets/videos/a clip #1 100%.mp4", "file://" + cwd + "/assets/videos/a%20clip%20%231%20100%25.mp4"},
      {"assets/videos/caf\xC3\xA9.mp4", "file://" + cwd + "/assets/videos/caf%C3%A9.mp4"},
      {"/srv/videos/clip.mp4", "file:///srv/videos/clip.mp4"},
      // A drive-letter name has no meaning here: it is a file name like any other.
      {"C:/clip.mp4", "file://" + cwd + "/C%3A/clip.mp4"},
      {"file:///srv/videos/clip%20one.mp4", "file:///srv/videos/clip%20one.mp4"},
      {"http://example.org/clip.mp4", "http://example.org/clip.mp4"},
  };
  for (const Case& c : cases) EXPECT_EQ(VideoHandler::checkFile(c.name), c.location) << c.name;
}

TEST_F(VideoHandlerTest, TheVideoFollowsTheMasterVolumeUnlessMuted) {
  playVideo(api);
  h.step();
  EXPECT_DOUBLE_EQ(video->vlcBitmap->get_volume(), flx::G::sound().volume());
  flx::G::sound().setVolume(0.4);
  // The sprite picks up the master volume during a step, so a change shows only after one.
  h.step();
  EXPECT_DOUBLE_EQ(video->vlcBitmap->get_volume(), 0.4);
  video->muted = true;
  h.step();
  EXPECT_DOUBLE_EQ(video->vlcBitmap->get_volume(), 0);
  // Muting outweighs a later change of the master volume: 0.9 still plays at 0.
  flx::G::sound().setVolume(0.9);
  h.step();
  EXPECT_DOUBLE_EQ(video->vlcBitmap->get_volume(), 0);
}

TEST_F(VideoHandlerTest, AVideoInItsOwnWindowStartsFollowsTheMasterVolumeAndFinishesOnce) {
  api.setGate(false);
  video = std::make_shared<VideoHandler>(0, 0, api);
  flx::G::state()->add(video);
  video->playDesktopMP4("assets/videos/clip.mp4", [this] { ++finished; }, false, false, true, false);
  api.waitUntilIdle();
  flx::G::sound().setVolume(0.4);
  h.step(2);
  EXPECT_TRUE(h.hasTrace("video loaded!"));
  EXPECT_FALSE(video->waitingStart);
  // getVolume() counts in whole percent, 0.4 as 40, where get_volume() in the test above gives the
  // fraction.
  EXPECT_EQ(video->vlcBitmap->getVolume(), 40);
  flx::G::sound().setVolume(0.7);
  h.step();
  EXPECT_EQ(video->vlcBitmap->getVolume(), 70);

  api.setGate(true);
  api.waitUntilIdle();
  h.step(3);
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(api.liveObjects(), 0);
}

TEST_F(VideoHandlerTest, ShowsTheVideosFramesAtItsSizeAndFinishesOnceAtTheEnd) {
  api.setGate(false);
  playVideo(api, false);
  EXPECT_EQ(video->frameWidth(), 0);
  h.clearTraces();
  for (int i = 0; i < 12; ++i) {
    // The order matters: playback moves, the fake settles, and only then does the step let the
    // sprite take over what was decoded.
    api.advance();
    api.waitUntilIdle();
    h.step();
  }
  EXPECT_TRUE(h.hasTrace("video loaded!"));
  EXPECT_TRUE(video->startDrawing);
  ASSERT_EQ(video->frameWidth(), 64);
  ASSERT_EQ(video->frameHeight(), 48);
  ASSERT_TRUE(video->pixels());
  EXPECT_EQ(video->pixels()->getPixel32(7, 5), video->vlcBitmap->bitmapData.getPixel32(7, 5));
  // The mask leaves the red byte out. What remains is full alpha, 05 in green and 07 in blue, the
  // row and column asked for, so swapped coordinates would show.
  EXPECT_EQ(video->pixels()->getPixel32(7, 5) & 0xFF00FFFFu, 0xFF000507u);

  api.setGate(true);
  api.waitUntilIdle();
  h.step(3);
  EXPECT_EQ(finished, 1);
  EXPECT_TRUE(h.hasTrace("Done!"));
  EXPECT_FALSE(flx::G::displayList().contains(*video->vlcBitmap));
  EXPECT_EQ(api.liveObjects(), 0);
  tap(flx::Key::ENTER);  // not skippable, and over anyway
  h.step(2);
  EXPECT_EQ(finished, 1);
}

TEST_F(VideoHandlerTest, AcceptSkipsOnceCleaningUpTheVideo) {
  api.setGate(false);
  playVideo(api);
  h.step(3);
  tap(flx::Key::ENTER);
  // The gate is still closed, so the clip cannot have ended by itself: the skip alone calls back
  // and releases the library's objects.
  EXPECT_EQ(finished, 1);
  EXPECT_FALSE(video->exists);
  EXPECT_EQ(api.liveObjects(), 0);
  tap(flx::Key::SPACE);
  // Lets playback run on after the skip; neither its end nor the second key may call back again.
  api.setGate(true);
  h.step(3);
  EXPECT_EQ(finished, 1);
}

TEST_F(VideoHandlerTest, AVideoThatCannotPlayFinishesAtOnceWithATrace) {
  struct Case {
    vlc::FakeVideo video;
    const char* trace;
  };
  const Case cases[] = {{{.failsToOpen = true}, "VLC ERROR - File not found?"},
                        {{.failsToStart = true}, "VLC ERROR - the video library could not start"}};
  // A list leaves its earlier elements in place as it grows, so references to the libraries stay
  // valid.
  std::list<vlc::FakeApi> apis;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.trace);
    vlc::FakeApi& failing = apis.emplace_back(c.video);
    finished = 0;
    h.clearTraces();
    playVideo(failing);
    h.step(3);
    EXPECT_EQ(finished, 1);
    bool traced = false;
    for (const std::string& line : h.traces()) traced |= line.find(c.trace) != std::string::npos;
    EXPECT_TRUE(traced);
    // These libraries are locals and die before the fixture's destructor runs, so each video has
    // to be destroyed here.
    video->destroy();
    EXPECT_EQ(failing.liveObjects(), 0);
  }
}

class StoryVideoTest : public VideoHandlerTest {};

TEST_F(StoryVideoTest, PlaysTheKeysVideoUnderASkipHintThatFadesFromTheSecondToTheThirdSecond) {
  api.setGate(false);
  auto cutscene = enter(std::make_shared<StoryVideo>("week1cutscene", api));
  api.waitUntilIdle();
  const std::string expected = "mediaNewLocation " + VideoHandler::checkFile(Paths::video("week1cutscene"));
  const auto calls = api.calls();
  EXPECT_NE(std::find(calls.begin(), calls.end(), expected), calls.end());
  // Members are drawn in order, so the last one lies on top of the video.
  EXPECT_EQ(cutscene->members.back(), cutscene->skipHint);
  EXPECT_EQ(cutscene->skipHint->x, 0);
  EXPECT_EQ(cutscene->skipHint->y, 720 - cutscene->skipHint->height);
  EXPECT_GT(cutscene->skipHint->height, 16) << "the hint image loaded";
  // The steps add up to 0.99, 1.99 and 3.01 s: before, during and after the fade.
  h.stepFor(0.99);
  EXPECT_DOUBLE_EQ(cutscene->skipHint->alpha(), 1);
  h.stepFor(1.0);
  EXPECT_GT(cutscene->skipHint->alpha(), 0);
  EXPECT_LT(cutscene->skipHint->alpha(), 1);
  h.stepFor(1.02);
  EXPECT_DOUBLE_EQ(cutscene->skipHint->alpha(), 0);
}

TEST_F(StoryVideoTest, TheEndOrASkipStartsThePlayState) {
  PlayState::isStoryMode = true;
  PlayState::storyPlaylist = {"Popped", "Fizzed", "Glamour"};
  PlayState::SONG = Song::loadFromJson("popped", "popped");
  for (bool skip : {false, true}) {
    SCOPED_TRACE(skip);
    // With the gate open the clip ends by itself; with it closed only ENTER can end it, so each
    // pass proves one way out.
    api.setGate(!skip);
    auto cutscene = enter(std::make_shared<StoryVideo>("week1cutscene", api));
    api.waitUntilIdle();
    if (skip) tap(flx::Key::ENTER);
    h.step(3);
    EXPECT_TRUE(std::dynamic_pointer_cast<PlayState>(flx::G::state()));
    EXPECT_EQ(api.liveObjects(), 0);
    EXPECT_FALSE(cutscene->video->exists);
  }
}

}  // namespace
