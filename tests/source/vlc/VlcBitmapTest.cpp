/*
 * Drives the video bitmap against a fake library and checks both what it asks of that library and
 * what the game sees. The fake runs ahead until it waits at a gate, and logs its calls as text.
 * What it reports takes effect in the bitmap on the next game frame, so a test lets the fake go
 * idle first, then steps the game, then looks at the log, the callback counters or the pixels.
 * That order keeps the two sides from racing and makes exact counts possible.
 */
#include "vlc/VlcBitmap.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "flx/core/G.h"
#include "flx/display/DisplayList.h"
#include "libvlc_fake/FakeApi.h"
#include "testkit/Harness.h"

namespace {

constexpr const char* kLocation = "file:///videos/clip.mp4";

// A bridge on the display list of a headless game, playing through the
// fake library; the counters record each callback.
class VlcBitmapTest : public ::testing::Test {
 protected:
  // The 40 frames fix the numbers used below: at 25 frames a second they last 1600 ms, and every
  // frame index fits in the one colour byte that carries it.
  explicit VlcBitmapTest(vlc::FakeVideo video = {.frames = 40}) : api(video) {
    h.step();
    bitmap = std::make_shared<vlc::VlcBitmap>(api);
    bitmap->onVideoReady = [this] { ++ready; };
    bitmap->onComplete = [this] { ++completed; };
    bitmap->onPause = [this] { ++paused; };
    bitmap->onError = [this] { ++errors; };
  }
  // Runs after the test body, so it also meets bitmaps a test has already disposed; dispose() has
  // to bear a second call. The gate is opened last, so the fake is not left held at it when api is
  // destroyed.
  ~VlcBitmapTest() override {
    bitmap->dispose();
    api.setGate(true);
  }

  /// On the display list, then playing; the library runs until it waits
  /// for the gate.
  void start(bool gateOpen = false) {
    // Set before play(), so the gate already holds when the library begins. With the gate open,
    // the whole video is over by the time waitUntilIdle() returns, before the game has run a
    // frame.
    api.setGate(gateOpen);
    flx::G::displayList().addChildBelowMouse(bitmap);
    bitmap->play(kLocation);
    api.waitUntilIdle();
  }
  /// One frame of the library, then one of the game.
  void frame() {
    // The wait between the two makes the result repeatable: the game steps once the fake has
    // finished its frame, never while it is still working on it.
    api.advance();
    api.waitUntilIdle();
    h.step();
  }
  // Matches by prefix and keeps the order of the log. The log belongs to api and grows through the
  // whole test, across every bitmap made on it, so tests that make several bitmaps look at the
  // last entries or compare counts.
  std::vector<std::string> callsStartingWith(const std::string& prefix) const {
    std::vector<std::string> found;
    for (const std::string& call : api.calls()) {
      if (call.starts_with(prefix)) found.push_back(call);
    }
    return found;
  }
  /// The frame index the fake wrote into the pixels last copied (red).
  int shownFrame() const { return static_cast<int>((bitmap->bitmapData.getPixel32(0, 0) >> 16) & 0xFF); }
  /// The top-left pixel: transparent until the first copy.
  std::uint32_t corner() const { return bitmap->bitmapData.getPixel32(0, 0); }

  // The order of these members matters: they are destroyed from the bottom up, so the bitmap goes
  // before the api it was built on, and the harness goes last.
  testkit::Harness h;
  vlc::FakeApi api;
  std::shared_ptr<vlc::VlcBitmap> bitmap;
  int ready = 0, completed = 0, paused = 0, errors = 0;
};

TEST_F(VlcBitmapTest, TheLibraryGetsTheFixedArgumentsOptionsAndEventsInOrder) {
  for (int repeat : {0, -1}) {
    SCOPED_TRACE(repeat);
    // A fresh bitmap for each repeat value, set before start() since the value ends up in a media
    // option. The fixture's counters are not attached to it; this test needs none.
    bitmap->dispose();
    bitmap = std::make_shared<vlc::VlcBitmap>(api);
    bitmap->repeat = repeat;
    start();
    EXPECT_EQ(callsStartingWith("newInstance").back(),
              "newInstance --drop-late-frames --ignore-config --intf dummy --no-disable-screensaver "
              "--no-snapshot-preview --no-stats --no-video-title-show --text-renderer dummy --quiet --no-xlib "
              "--verbose=2");
    EXPECT_EQ(callsStartingWith("mediaNewLocation").back(), std::string("mediaNewLocation ") + kLocation);
    const std::vector<std::string> options = callsStartingWith("mediaAddOption");
    const std::vector<std::string> expected = {
        "mediaAddOption :hwdec=vaapi",       "mediaAddOption :ffmpeg-hw",         "mediaAddOption :avcodec-hw=dxva2.lo",
        "mediaAddOption :avcodec-hw=any",    "mediaAddOption :avcodec-hw=dxva2",  "mediaAddOption --avcodec-hw=dxva2",
        "mediaAddOption :avcodec-hw=vaapi",  "mediaAddOption input-repeat=" + std::to_string(repeat)};
    // Guards the step back by eight below. By the second pass the log holds the options of both
    // passes, so the last eight are those of the current one.
    ASSERT_GE(options.size(), expected.size());
    EXPECT_EQ(std::vector<std::string>(options.end() - 8, options.end()), expected);
  }
  const std::vector<std::string> attached = callsStartingWith("eventAttach");
  const std::vector<std::string> events = {
      "eventAttach MediaPlayerPlaying",         "eventAttach MediaPlayerSnapshotTaken",
      "eventAttach MediaPlayerTimeChanged",     "eventAttach MediaPlayerPlaying",
      "eventAttach MediaPlayerPaused",          "eventAttach MediaPlayerStopped",
      "eventAttach MediaPlayerEndReached",      "eventAttach MediaPlayerPositionChanged",
      "eventAttach MediaPlayerLengthChanged",   "eventAttach MediaPlayerEncounteredError",
      "eventAttach MediaPlayerPausableChanged", "eventAttach MediaPlayerSeekableChanged"};
  EXPECT_EQ(std::vector<std::string>(attached.end() - 12, attached.end()), events);
}

TEST_F(VlcBitmapTest, PlaybackStartsOnceTheFormatGaveTheDecodedSizeThoughPlayingArrivesTwice) {
  start();
  // The fake offers two padding lines; the buffers take the decoded size.
  EXPECT_EQ(callsStartingWith("format"), std::vector<std::string>{"format RV32 64x48 256 48"});
  // The library has already sent its events here, yet nothing has started: that waits for a frame
  // of the game.
  EXPECT_FALSE(bitmap->initComplete);
  h.step();
  EXPECT_TRUE(bitmap->initComplete);
  EXPECT_TRUE(bitmap->isPlaying);
  EXPECT_EQ(bitmap->videoWidth, 64);
  EXPECT_EQ(bitmap->videoHeight, 48);
  EXPECT_EQ(bitmap->bitmapData.width(), 64);
  EXPECT_EQ(bitmap->bitmapData.height(), 48);
  // 40 frames at 25 a second: 40 / 25 = 1.6 s, which is 1600 ms.
  EXPECT_EQ(bitmap->duration, 1600);
  EXPECT_EQ(bitmap->length, 1600);
  // Three more frames give the second Playing time to do harm; ready must still be 1.
  h.step(3);
  EXPECT_EQ(ready, 1);
  EXPECT_EQ(bitmap->getFPS(), 25);
}

TEST_F(VlcBitmapTest, VolumeReachesTheLibraryInTwoStepsAndIsCappedAt255) {
  bitmap->set_volume(0.5);
  EXPECT_DOUBLE_EQ(bitmap->get_volume(), 0.5);
  flx::G::displayList().addChildBelowMouse(bitmap);
  EXPECT_TRUE(callsStartingWith("audioSetVolume").empty()) << "nothing before playback";
  start();
  // play silences the start; the next frame sees the library's Playing
  // (attached twice, taken once) and gives back the stored native volume 1,
  // then playback starts at the bitmap's volume.
  EXPECT_EQ(callsStartingWith("audioSetVolume"), std::vector<std::string>{"audioSetVolume 0"});
  h.step();
  const std::vector<std::string> volumes = {"audioSetVolume 0", "audioSetVolume 1", "audioSetVolume 50"};
  EXPECT_EQ(callsStartingWith("audioSetVolume"), volumes);
  // As a percentage this would be 300, which is above the cap, so 255 is sent.
  bitmap->set_volume(3.0);
  EXPECT_EQ(callsStartingWith("audioSetVolume").back(), "audioSetVolume 255");
  // The library's event thread holds its event lock while it calls back:
  // the bridge calls nothing of the library from there.
  EXPECT_TRUE(api.callsFromEventCallbacks().empty());
}

TEST_F(VlcBitmapTest, SetVolumeReachesTheLibraryOnceStartedWithoutStoringTheVolume) {
  flx::G::displayList().addChildBelowMouse(bitmap);
  // Set before playback, this leaves no mark: the start uses the stored volume, still 1.0, and
  // sends 100. The same call after the start sends 30.
  bitmap->setVolume(0.3);
  start();
  h.step();
  EXPECT_DOUBLE_EQ(bitmap->get_volume(), 1.0);
  EXPECT_EQ(callsStartingWith("audioSetVolume").back(), "audioSetVolume 100") << "playback starts at the stored volume";
  bitmap->setVolume(0.3);
  EXPECT_EQ(callsStartingWith("audioSetVolume").back(), "audioSetVolume 30");
  EXPECT_EQ(bitmap->getVolume(), 30);
  EXPECT_DOUBLE_EQ(bitmap->get_volume(), 1.0);
}

TEST_F(VlcBitmapTest, TheBitmapIsShownAtTheRequestedSizeElseAtTheVideos) {
  struct Case {
    std::optional<double> width, height;
    double shownWidth, shownHeight;
  };
  // Width and height fall back separately: with a width of 320 and no height, the bitmap is shown
  // 320 wide and the video's 48 high.
  const Case cases[] = {{std::nullopt, std::nullopt, 64, 48},
                        {320, std::nullopt, 320, 48},
                        {std::nullopt, 90, 64, 90},
                        {1280, 720, 1280, 720}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.width.value_or(-1) << " x " << c.height.value_or(-1));
    bitmap->dispose();
    bitmap = std::make_shared<vlc::VlcBitmap>(api);
    if (c.width) bitmap->set_width(*c.width);
    if (c.height) bitmap->set_height(*c.height);
    // Passed on to the bitmap at once.
    EXPECT_EQ(bitmap->displayWidth, c.width.value_or(0));
    EXPECT_EQ(bitmap->displayHeight, c.height.value_or(0));
    start();
    h.step();
    // Stops here if playback has not begun, since the shown size falls back to the video's size
    // only then.
    ASSERT_TRUE(bitmap->initComplete);
    EXPECT_EQ(bitmap->displayWidth, c.shownWidth);
    EXPECT_EQ(bitmap->displayHeight, c.shownHeight);
    // The size asked for, 0 when none was; the frames keep the video's.
    EXPECT_EQ(bitmap->get_width(), c.width.value_or(0));
    EXPECT_EQ(bitmap->get_height(), c.height.value_or(0));
    EXPECT_EQ(bitmap->bitmapData.width(), 64);
    EXPECT_EQ(bitmap->bitmapData.height(), 48);
  }
  // A size may also change after the start; it then takes effect without another frame.
  bitmap->set_width(100);
  EXPECT_EQ(bitmap->get_width(), 100);
  EXPECT_EQ(bitmap->displayWidth, 100);
}

TEST_F(VlcBitmapTest, EachStatusOperationDoesWhatItsEventDoesOnTheMainThread) {
  std::vector<std::string> called;
  // The name is copied into the callback because the parameter is gone once record returns, while
  // the list is shared by reference so that all callbacks write to one place.
  const auto record = [&](vlc::VlcBitmap::Callback& callback, std::string name) {
    callback = [&called, name] { called.push_back(name); };
  };
  record(bitmap->onVideoReady, "ready");
  record(bitmap->onPlay, "play");
  record(bitmap->onStop, "stop");
  record(bitmap->onPause, "pause");
  record(bitmap->onResume, "resume");
  record(bitmap->onSeek, "seek");
  record(bitmap->onBuffer, "buffer");
  record(bitmap->onProgress, "progress");
  record(bitmap->onOpening, "opening");
  record(bitmap->onComplete, "complete");
  record(bitmap->onError, "error");
  // The format gave the size; no frame of the game has seen the events.
  start();
  // Drops whatever start() itself has called, so the list below shows statusOnPlaying() alone.
  called.clear();
  bitmap->statusOnPlaying();
  EXPECT_TRUE(bitmap->initComplete);
  EXPECT_TRUE(bitmap->isPlaying);
  EXPECT_EQ(called, std::vector<std::string>{"ready"});

  using Status = void (*)(vlc::VlcBitmap&);
  struct Case {
    const char* name;
    Status run;
    std::vector<std::string> calls;
    // Every case begins with isPlaying true and time 0, so false means the operation cleared it,
    // and true that it left it alone.
    bool playingAfter;
    int timeAfter;
  };
  const Case cases[] = {
      {"opening", [](vlc::VlcBitmap& b) { b.statusOnOpening(); }, {"opening"}, true, 0},
      {"buffering", [](vlc::VlcBitmap& b) { b.statusOnBuffering(); }, {"buffer"}, true, 0},
      {"playing again", [](vlc::VlcBitmap& b) { b.statusOnPlaying(); }, {}, true, 0},
      {"paused", [](vlc::VlcBitmap& b) { b.statusOnPaused(); }, {"pause"}, false, 0},
      {"stopped", [](vlc::VlcBitmap& b) { b.statusOnStopped(); }, {"stop"}, false, 0},
      {"end reached", [](vlc::VlcBitmap& b) { b.statusOnEndReached(); }, {"complete"}, false, 0},
      {"time changed", [](vlc::VlcBitmap& b) { b.statusOnTimeChanged(1234); }, {}, true, 1234},
      {"seekable changed", [](vlc::VlcBitmap& b) { b.statusOnSeekableChanged(); }, {"seek"}, true, 0},
      {"error", [](vlc::VlcBitmap& b) { b.statusOnError(); }, {"error"}, true, 0},
      {"position changed", [](vlc::VlcBitmap& b) { b.statusOnPositionChanged(); }, {}, true, 0},
      {"forward", [](vlc::VlcBitmap& b) { b.statusOnForward(); }, {}, true, 0},
      {"backward", [](vlc::VlcBitmap& b) { b.statusOnBackward(); }, {}, true, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    called.clear();
    h.clearTraces();
    // Undoes the case before: after "paused", for example, isPlaying would be false and the next
    // case would start from the wrong state.
    bitmap->isPlaying = true;
    bitmap->time = 0;
    c.run(*bitmap);
    EXPECT_EQ(called, c.calls);
    EXPECT_EQ(bitmap->isPlaying, c.playingAfter);
    EXPECT_EQ(bitmap->time, c.timeAfter);
    // Compares two truths, so the message must appear in the error case and be absent in all the
    // others.
    EXPECT_EQ(h.hasTrace("VLC ERROR - File not found?"), c.calls == std::vector<std::string>{"error"});
  }
  // The frame then handles the Playing the library sent (twice) without a
  // second start; the time level reports progress every frame.
  called.clear();
  h.step();
  EXPECT_EQ(called, std::vector<std::string>{"progress"});
}

TEST_F(VlcBitmapTest, InWindowModePlaybackStartsOnPlayingAndTakesVolumeChanges) {
  bitmap->inWindow = true;
  bitmap->fullscreen = true;
  bitmap->set_volume(0.5);
  start();
  // The prefix takes in the calls that would hand frames to the bitmap, videoSetCallbacks among
  // them.
  EXPECT_TRUE(callsStartingWith("videoSet").empty()) << "the library shows the video itself";
  EXPECT_TRUE(callsStartingWith("format").empty());
  EXPECT_EQ(callsStartingWith("setFullscreen"), std::vector<std::string>{"setFullscreen 1"});
  EXPECT_TRUE(callsStartingWith("audioSetVolume").empty()) << "not silenced at the start";
  h.step();
  EXPECT_TRUE(bitmap->initComplete);
  EXPECT_TRUE(bitmap->isPlaying);
  EXPECT_EQ(ready, 1);
  EXPECT_EQ(bitmap->videoWidth, 64);
  EXPECT_EQ(bitmap->videoHeight, 48);
  EXPECT_EQ(bitmap->displayWidth, 64);
  EXPECT_EQ(callsStartingWith("audioSetVolume"),
            (std::vector<std::string>{"audioSetVolume 1", "audioSetVolume 50"}));
  bitmap->set_volume(0.8);
  EXPECT_EQ(bitmap->getVolume(), 80);

  // With the gate open the fake plays to its end; the frames after that deliver the end to the
  // game once.
  api.setGate(true);
  api.waitUntilIdle();
  h.step(3);
  EXPECT_EQ(ready, 1);
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(bitmap->framesCopied, 0u);
  EXPECT_TRUE(api.callsFromEventCallbacks().empty());
}

TEST_F(VlcBitmapTest, AFrameIsCopiedOnlyWhenMoreThan28MsPassedByThePitchTheFormatChose) {
  start();
  h.step();
  // Game frame i shows video frames 0 to i; a copy shows the newest.
  std::vector<int> copies;
  std::uint32_t last = corner();
  EXPECT_EQ(last, 0u);
  // 30 of the 40 frames, so the video does not end during the measurement.
  for (int i = 0; i < 30; ++i) {
    frame();
    // The corner's red is the frame index, so every copy of a newer frame changes it. The first
    // copy shows too, even of frame 0, because it turns the pixel from transparent to opaque.
    if (corner() != last) copies.push_back(i);
    last = corner();
  }
  // One copy in five frames gives about six in 30. Without this check the loop below could pass
  // with nothing to compare, and back() needs an entry.
  ASSERT_GE(copies.size(), 5u);
  // At 144 frames a second, every fifth frame (34.7 ms; four are 27.8 ms).
  for (std::size_t i = 1; i < copies.size(); ++i) EXPECT_EQ(copies[i] - copies[i - 1], 5) << i;
  // The newest whole frame, not sheared, blue/green/red in the right places
  // and opaque although the library's fourth byte is padding.
  const std::uint32_t newest = static_cast<std::uint32_t>(copies.back());
  EXPECT_EQ(shownFrame(), copies.back());
  // Three corners and a point in the last row: a wrong pitch would shift the lower rows sideways.
  // For frame 20, the pixel at 5, 47 must be 0xFF142F05: red 20, green 47, blue 5.
  for (auto [x, y] : {std::pair{0, 0}, {63, 0}, {5, 47}, {63, 47}}) {
    EXPECT_EQ(bitmap->bitmapData.getPixel32(x, y),
              0xFF000000u | (newest << 16) | (static_cast<std::uint32_t>(y) << 8) | static_cast<std::uint32_t>(x))
        << x << "," << y;
  }
}

TEST_F(VlcBitmapTest, PauseAndResumeToggleThePlayerAndStopTheCopies) {
  start();
  h.step();
  frame();
  bitmap->pause();
  EXPECT_FALSE(bitmap->isPlaying);
  EXPECT_EQ(callsStartingWith("pause").size(), 1u);
  const int shown = shownFrame();
  // Twelve frames are about 83 ms, enough for two copies if copying went on.
  for (int i = 0; i < 12; ++i) frame();
  EXPECT_EQ(shownFrame(), shown);
  EXPECT_GE(paused, 1);

  bitmap->resume();
  EXPECT_TRUE(bitmap->isPlaying);
  // The library has one toggling call for both directions, so resume() is logged as a second
  // "pause".
  EXPECT_EQ(callsStartingWith("pause").size(), 2u);
  for (int i = 0; i < 12; ++i) frame();
  EXPECT_NE(shownFrame(), shown);
  EXPECT_EQ(ready, 1) << "the Playing of the resume does not start again";
}

TEST_F(VlcBitmapTest, AnEndCallsOnCompleteOnceAlsoWhilePaused) {
  for (bool pauseFirst : {false, true}) {
    SCOPED_TRACE(pauseFirst);
    completed = 0;
    ready = 0;
    // Closes the gate again, which the pass before left open.
    start();
    h.step();
    api.setGate(true);
    api.waitUntilIdle();
    // Paused here, after the library's end but before the game saw it.
    if (pauseFirst) bitmap->pause();
    h.step(3);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(bitmap->isPlaying);

    // Playing again without a location resumes the same player.
    const std::size_t attached = callsStartingWith("eventAttach").size();
    const std::size_t callbacks = callsStartingWith("videoSetCallbacks").size();
    bitmap->play();
    api.waitUntilIdle();
    h.step(3);
    EXPECT_EQ(callsStartingWith("eventAttach").size(), attached);
    EXPECT_EQ(callsStartingWith("videoSetCallbacks").size(), callbacks);
    EXPECT_EQ(completed, 2);
    EXPECT_EQ(ready, 1) << "the bridge starts once";

    // The next pass needs a bitmap that has never started, as ready counts the first start of one
    // bitmap. The callbacks have to be set again on it.
    bitmap->dispose();
    bitmap = std::make_shared<vlc::VlcBitmap>(api);
    bitmap->onVideoReady = [this] { ++ready; };
    bitmap->onComplete = [this] { ++completed; };
  }
}

TEST_F(VlcBitmapTest, DisposeStopsAndReleasesEverythingAndNoCallbackRunsAfterIt) {
  int progress = 0;
  bitmap->onProgress = [&] { ++progress; };
  // Disposed by its own end callback, in the middle of the frame's events.
  bitmap->onComplete = [&] {
    ++completed;
    bitmap->dispose();
  };
  // With the gate open the end is already waiting, so the single step below delivers both the
  // start and the end, and dispose() runs inside that step.
  start(true);
  h.step();
  EXPECT_EQ(completed, 1);
  EXPECT_TRUE(bitmap->isDisposed);
  EXPECT_EQ(api.liveObjects(), 0);
  // One for each of the twelve attached events.
  EXPECT_EQ(callsStartingWith("eventDetach").size(), 12u);
  const int before = progress;
  h.step(3);
  EXPECT_EQ(progress, before);
  // All three must do nothing on a disposed bitmap; above all, play() must not create library
  // objects again.
  bitmap->dispose();
  bitmap->stop();
  bitmap->play(kLocation);
  EXPECT_EQ(api.liveObjects(), 0);

  // Disposed in the middle of playback: the library stops before it returns.
  auto second = std::make_shared<vlc::VlcBitmap>(api);
  flx::G::displayList().addChildBelowMouse(second);
  // Held at the gate, this video is still playing when it is disposed.
  api.setGate(false);
  second->play(kLocation);
  api.waitUntilIdle();
  h.step();
  second->dispose();
  EXPECT_EQ(api.liveObjects(), 0);
  EXPECT_FALSE(second->isPlaying);
}

TEST_F(VlcBitmapTest, AFileThatCannotBeOpenedReportsOneError) {
  vlc::FakeApi failing({.failsToOpen = true});
  bitmap = std::make_shared<vlc::VlcBitmap>(failing);
  bitmap->onError = [this] { ++errors; };
  flx::G::displayList().addChildBelowMouse(bitmap);
  bitmap->play(kLocation);
  failing.waitUntilIdle();
  h.step(3);
  EXPECT_EQ(errors, 1);
  EXPECT_TRUE(h.hasTrace("VLC ERROR - File not found?"));
  EXPECT_FALSE(bitmap->initComplete);
  // Must come before the test returns: failing is a local and is destroyed ahead of the fixture,
  // whose own dispose() would otherwise be the first to run, on an api that is gone.
  bitmap->dispose();
}

TEST_F(VlcBitmapTest, WithoutALibraryEveryCallIsSkippedAndTheErrorIsReported) {
  vlc::FakeApi missing({.failsToStart = true});
  bitmap = std::make_shared<vlc::VlcBitmap>(missing);
  bitmap->onError = [this] { ++errors; };
  flx::G::displayList().addChildBelowMouse(bitmap);
  // Kept by the bitmap, but there is no player to take it, so getVolume() below answers 0 and not
  // 30.
  bitmap->set_volume(0.3);
  bitmap->play(kLocation);
  bitmap->pause();
  bitmap->resume();
  bitmap->seek(0.5);
  EXPECT_EQ(bitmap->getTime(), 0);
  EXPECT_EQ(bitmap->getVolume(), 0);
  h.step(3);
  // One error over three frames, although play, pause, resume and seek were all called.
  EXPECT_EQ(errors, 1);
  EXPECT_TRUE(h.hasTrace("VLC ERROR - the video library could not start (are its plugins installed?)"));
  EXPECT_TRUE(h.hasTrace("VLC ERROR - File not found?"));
  bitmap->dispose();
  EXPECT_EQ(missing.liveObjects(), 0);
}

}  // namespace
