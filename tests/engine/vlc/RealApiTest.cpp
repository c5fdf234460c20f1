// Plays a tiny generated MP4 through the system's libvlc, with the video
// callbacks instead of a window and a dummy audio output.
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>

#include "FrameReceiver.h"
#include "support/TempDir.h"
#include "vlc/Api.h"
#include "vlc/Uri.h"

extern char** environ;

namespace fs = std::filesystem;

namespace {

// Runs a program found on PATH with exactly these arguments (no shell);
// its exit status, or −1 when it could not be started.
int runProgram(std::vector<std::string> args) {
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  pid_t pid;
  if (posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return -1;
  int status = 0;
  if (waitpid(pid, &status, 0) != pid) return -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace

TEST(RealApi, PlaysAGeneratedVideoIntoFrameCallbacks) {
  // The space in the folder's name checks the URI encoding too.
  testsupport::TempDir dir("vlc-test ");
  ASSERT_FALSE(dir.path().empty());
  // A "#" in the name checks that the location is a properly encoded URI.
  fs::path video = dir.path() / "clip #1.mp4";
  int status = runProgram({"ffmpeg", "-hide_banner", "-loglevel", "error", "-y",
                           "-f", "lavfi", "-i", "testsrc=size=64x48:rate=25",
                           "-f", "lavfi", "-i", "sine=frequency=440:sample_rate=44100",
                           "-frames:v", "10", "-t", "0.4", "-c:v", "libx264", "-pix_fmt", "yuv420p",
                           "-c:a", "aac", video.string()});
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
