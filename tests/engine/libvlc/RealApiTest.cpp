// Plays a tiny generated MP4 through the system's libvlc, with the video
// callbacks instead of a window and a dummy audio output.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>

#include "FrameReceiver.h"
#include "libvlc/Api.h"
#include "libvlc/Uri.h"
#include "support/RunProgram.h"
#include "support/TempDir.h"

namespace fs = std::filesystem;

TEST(RealApi, PlaysAGeneratedVideoIntoFrameCallbacks) {
  // The space in the folder's name checks the URI encoding too.
  testsupport::TempDir dir("vlc-test ");
  ASSERT_FALSE(dir.path().empty());
  // A "#" in the name checks that the location is a properly encoded URI.
  fs::path video = dir.path() / "clip #1.mp4";
  int status = testsupport::makeClip(video.string(), "64x48", 10);
  if (status == -1) GTEST_SKIP() << "ffmpeg cannot be started";
  ASSERT_EQ(status, 0) << "ffmpeg failed to make " << video;

  vlc::Api& api = vlc::realApi();
  vlc::Instance* instance =
      api.newInstance({"--intf=dummy", "--no-xlib", "--aout=dummy", "--quiet", "--no-video-title-show",
                       "--ignore-config"});
  ASSERT_NE(instance, nullptr) << "libvlc_new failed";
  vlc::Media* media = api.mediaNewLocation(instance, vlc::fileUri(video));
  ASSERT_NE(media, nullptr);
  vlc::Player* player = api.playerNewFromMedia(media);
  api.mediaRelease(media);
  ASSERT_NE(player, nullptr);

  vlc::test::FrameReceiver receiver;
  receiver.attach(api, player);
  ASSERT_EQ(api.play(player), 0);
  // The library plays in real time (0.4 s here); the deadline only guards
  // against a library that never ends.
  bool ended = receiver.waitForEnd(std::chrono::seconds(15));
  api.stop(player);
  api.playerRelease(player);
  api.releaseInstance(instance);

  ASSERT_TRUE(ended) << "no end event within the deadline";
  auto log = receiver.log();
  EXPECT_EQ(std::count(log.begin(), log.end(), "MediaPlayerEncounteredError"), 0)
      << "the library could not play the file (is the mp4 demuxer or the H.264 decoder missing?)";
  EXPECT_NE(std::find(log.begin(), log.end(), "MediaPlayerEndReached"), log.end());
  EXPECT_EQ(receiver.width(), 64u);
  EXPECT_EQ(receiver.height(), 48u);
  EXPECT_GT(receiver.frames(), 0);
}
