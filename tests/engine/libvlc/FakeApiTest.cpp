/*
 * Checks a scripted libvlc double: the order of its callbacks and events, gated playback, pausing,
 * stopping, failed opens and object counts. Most tests build a Playback, start it, and call
 * waitUntilIdle before reading results, so that assertions do not race the playback. The receiver
 * puts callbacks and events into one log, so comparing it with an expected list also checks how
 * the two interleave.
 */
#include "libvlc_fake/FakeApi.h"

#include <gtest/gtest.h>

#include "FrameReceiver.h"

using vlc::FakeApi;
using vlc::FakeVideo;
using vlc::test::FrameReceiver;

namespace {

// The receiver is attached during construction, before a test can call play, so the log starts
// with the opening event. Nothing is released here, which leaves the object counts to the tests.
struct Playback {
  explicit Playback(FakeVideo video) : api(video) {
    instance = api.newInstance({"--quiet"});
    media = api.mediaNewLocation(instance, "file:///v.mp4");
    player = api.playerNewFromMedia(media);
    receiver.attach(api, player);
  }
  FakeApi api;
  FrameReceiver receiver;
  vlc::Instance* instance;
  vlc::Media* media;
  vlc::Player* player;
};

std::vector<std::string> withoutTimes(std::vector<std::string> log) {
  std::erase(log, "MediaPlayerTimeChanged");
  return log;
}

}  // namespace

TEST(FakeApi, CallsBackAndReportsEventsInTheLibrarysOrder) {
  Playback p({.width = 8, .height = 6, .frames = 2, .fps = 25});
  unsigned w = 1, h = 1;
  EXPECT_FALSE(p.api.videoGetSize(p.player, w, h));
  ASSERT_EQ(p.api.play(p.player), 0);
  p.api.waitUntilIdle();

  // The format callback comes once, before the first frame, and cleanup comes after the end event.
  // Each of the two frames adds the same group of four entries.
  const std::vector<std::string> expected = {
      "MediaPlayerOpening", "MediaPlayerPlaying", "format",
      "lock", "unlock", "display", "MediaPlayerTimeChanged",
      "lock", "unlock", "display", "MediaPlayerTimeChanged",
      "MediaPlayerEndReached", "cleanup"};
  EXPECT_EQ(p.receiver.log(), expected);
  EXPECT_TRUE(p.api.videoGetSize(p.player, w, h));
  EXPECT_EQ(w, 8u);
  EXPECT_EQ(h, 6u);
  // At 25 fps a frame lasts 1000 / 25 = 40 ms, so two frames make 80 ms. The time stays at the
  // start of the last frame, 1 * 40.
  EXPECT_EQ(p.api.getLength(p.player), 80);
  EXPECT_EQ(p.api.getTime(p.player), 40);
  EXPECT_FALSE(p.api.isPlaying(p.player));

  // The last frame, pixel (5, 3): B = x, G = y, R = frame index.
  auto pixels = p.receiver.pixels();
  // Rows are 8 pixels of 4 bytes with no padding, so the pixel starts at byte (24 + 5) * 4 = 116.
  const std::size_t at = (3 * 8 + 5) * 4;
  EXPECT_EQ(pixels[at + 0], 5);
  EXPECT_EQ(pixels[at + 1], 3);
  EXPECT_EQ(pixels[at + 2], 1);
  EXPECT_EQ(pixels[at + 3], 255);
  auto calls = p.api.calls();
  EXPECT_NE(std::find(calls.begin(), calls.end(), "format RV32 8x6 32 6"), calls.end());
}

TEST(FakeApi, GatedPlaybackPausesResumesAndStops) {
  Playback p({.frames = 10});
  // The gate is closed before play, or frames could pass before the first check.
  p.api.setGate(false);
  p.api.play(p.player);
  p.api.waitUntilIdle();
  EXPECT_EQ(p.receiver.frames(), 0) << "no frame passes a closed gate";

  p.api.advance(2);
  p.api.waitUntilIdle();
  EXPECT_EQ(p.receiver.frames(), 2);
  EXPECT_TRUE(p.api.isPlaying(p.player));

  p.api.pause(p.player);
  // This step is not lost while paused: the third frame arrives after the resume below without
  // another advance.
  p.api.advance(1);
  p.api.waitUntilIdle();
  EXPECT_EQ(p.receiver.frames(), 2) << "paused";
  EXPECT_FALSE(p.api.isPlaying(p.player));

  p.api.pause(p.player);  // toggles back to playing
  p.api.waitUntilIdle();
  EXPECT_EQ(p.receiver.frames(), 3);

  // The log is read right after this call with no wait, so stop must deliver the Stopped event and
  // cleanup before it returns.
  p.api.stop(p.player);
  const std::vector<std::string> expected = {
      "MediaPlayerOpening", "MediaPlayerPlaying", "format", "lock", "unlock", "display",
      "lock", "unlock", "display", "MediaPlayerPaused", "MediaPlayerPlaying",
      "lock", "unlock", "display", "MediaPlayerStopped", "cleanup"};
  EXPECT_EQ(withoutTimes(p.receiver.log()), expected);
  p.api.advance(5);
  p.api.waitUntilIdle();
  EXPECT_EQ(p.receiver.frames(), 3) << "nothing runs after stop returns";
}

TEST(FakeApi, AVideoThatFailsToOpenReportsAnErrorAndNoFrames) {
  Playback p({.failsToOpen = true});
  p.api.play(p.player);
  p.api.waitUntilIdle();
  // The failure comes before the format callback, so the log has no cleanup either, and no video
  // size is known afterwards.
  const std::vector<std::string> expected = {"MediaPlayerOpening", "MediaPlayerEncounteredError"};
  EXPECT_EQ(p.receiver.log(), expected);
  unsigned w, h;
  EXPECT_FALSE(p.api.videoGetSize(p.player, w, h));
}

TEST(FakeApi, CountsWhatIsNotReleased) {
  Playback p({});
  // The three are the instance, the media and the player.
  EXPECT_EQ(p.api.liveObjects(), 3);
  p.api.mediaRelease(p.media);  // the player still holds the media
  EXPECT_EQ(p.api.liveObjects(), 3);
  p.api.play(p.player);
  // The player goes while its playback may still be running. It was the media's last holder, so
  // both leave the count here.
  p.api.playerRelease(p.player);
  p.api.releaseInstance(p.instance);
  EXPECT_EQ(p.api.liveObjects(), 0);
  EXPECT_EQ(p.api.play(nullptr), -1);
  EXPECT_EQ(p.api.playerNewFromMedia(nullptr), nullptr);
}

TEST(FakeApi, ALibraryWithoutPluginsMakesNoInstanceAndSoNothingElse) {
  vlc::FakeApi api({.failsToStart = true});
  vlc::Instance* instance = api.newInstance({});
  EXPECT_EQ(instance, nullptr);
  EXPECT_EQ(api.mediaNewLocation(instance, "file:///a.mp4"), nullptr);
  EXPECT_EQ(api.liveObjects(), 0);
}

TEST(FakeApi, TellsTheCallsMadeFromInsideAnEventCallback) {
  struct Caller {
    FakeApi* api;
    vlc::Player* player;
  };
  Playback p({.frames = 1});
  Caller caller{&p.api, p.player};
  p.api.eventAttach(
      p.api.playerEventManager(p.player), libvlc_MediaPlayerPlaying,
      [](const libvlc_event_t*, void* data) {
        auto* c = static_cast<Caller*>(data);
        c->api->audioSetVolume(c->player, 40);
      },
      &caller);
  p.api.play(p.player);
  p.api.audioSetVolume(p.player, 20);
  p.api.waitUntilIdle();
  // The volume of 20 was set from the test's own thread and must be absent, although playback had
  // already been started. The two different values tell the calls apart.
  EXPECT_EQ(p.api.callsFromEventCallbacks(), std::vector<std::string>{"audioSetVolume 40"});
}
