// The video sprite through the system's video library, with clips made by
// ffmpeg: a good one shows frames of its decoded size, a bad one finishes.
// The library plays in real time, so the game is stepped against the wall
// clock; the deadline only guards against a library that never ends.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>

#include "VideoHandler.h"
#include "flx/core/G.h"
#include "flx/core/State.h"
#include "source/MenuTest.h"
#include "support/RunProgram.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;

class VideoHandlerRealTest : public MenuTest {
 protected:
  VideoHandlerRealTest() {
    // The space and "#" check the location's encoding too.
    clip = dir.path() / "cut #1 scene.mp4";
    status = testsupport::makeClip(clip.string(), "100x60", 10);
  }

  /// Plays `file` until it finishes or the deadline passes; the largest
  /// graphic the sprite had.
  void playToTheEnd(const fs::path& file) {
    video = std::make_shared<VideoHandler>();
    flx::G::state()->add(video);
    video->playMP4(file.string(), [this] { ++finished; });
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(15);
    while (finished == 0 && std::chrono::steady_clock::now() < deadline) {
      h.step();
      if (video->pixels() && video->pixels()->getPixel32(50, 30) != 0) sawFrame = true;
      std::this_thread::sleep_for(std::chrono::milliseconds(7));
    }
    h.step(10);
  }

  testsupport::TempDir dir{"video-sprite-"};
  fs::path clip;
  int status = -1;
  std::shared_ptr<VideoHandler> video;
  int finished = 0;
  bool sawFrame = false;
};

TEST_F(VideoHandlerRealTest, AGeneratedClipShowsFramesOfItsDecodedSizeAndFinishesOnce) {
  if (status == -1) GTEST_SKIP() << "ffmpeg cannot be started";
  ASSERT_EQ(status, 0) << "ffmpeg failed to make " << clip;
  playToTheEnd(clip);
  EXPECT_EQ(finished, 1);
  EXPECT_TRUE(video->startDrawing) << "playback never started";
  // The decoder pads 100 × 60 to 112 × 64; the picture keeps its own size.
  EXPECT_EQ(video->frameWidth(), 100);
  EXPECT_EQ(video->frameHeight(), 60);
  EXPECT_TRUE(sawFrame);
}

TEST_F(VideoHandlerRealTest, AMissingEmptyTruncatedOrNonVideoFileFinishesOnce) {
  if (status != 0) GTEST_SKIP() << "no clip to damage";
  const auto clipSize = fs::file_size(clip);
  struct Case {
    const char* name;
    std::string content;  // empty with `missing`
    bool missing;
  };
  std::ifstream in(clip, std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const Case cases[] = {{"missing.mp4", "", true},
                        {"empty.mp4", "", false},
                        {"truncated.mp4", bytes.substr(0, clipSize / 2), false},
                        {"text.mp4", "this is not a video\n", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path file = dir.path() / c.name;
    if (!c.missing) std::ofstream(file, std::ios::binary) << c.content;
    finished = 0;
    playToTheEnd(file);
    EXPECT_EQ(finished, 1);
    video->destroy();
  }
}

}  // namespace
