// The dialogue box places its portraits and its box by fixed numbers and by
// the sizes of the frames it is given: the portraits and boxes, generated
// here afresh, must show each speaker above the box rather than behind it,
// with the speech bubble's tail pointing at the speaker.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "ImageTestSupport.h"
#include "Job.h"
#include "images/Canvas.h"
#include "support/TempDir.h"

using assetgen::images::Canvas;
using imagetest::Atlas;
using imagetest::Frame;

namespace {

/// One frame of a sheet as the game shows it: its canvas scaled by `scale`
/// with its top left at (x, y), mirrored or not.
struct Placed {
  const Canvas* sheet;
  const Frame* frame;
  double x, y, scale;
  bool mirrored;

  /// The frame's alpha (0..1) under a screen pixel; 0 off the frame.
  double alphaAt(int sx, int sy) const {
    double cx = (sx + 0.5 - x) / scale, cy = (sy + 0.5 - y) / scale;
    if (mirrored) cx = frame->frameWidth - cx;
    const int tx = int(cx) + frame->frameX, ty = int(cy) + frame->frameY;
    if (cx < 0 || cy < 0 || tx < 0 || ty < 0 || tx >= frame->width || ty >= frame->height) return 0;
    return sheet->alphaAt(frame->x + tx, frame->y + ty) / 255.0;
  }
};

struct Speaker {
  const char* key;
  const char* frame;  // the expression shown
  double x, y, factor;
  bool darkBox;  // the songs the speaker talks in show the dark box, else the bubble
};

class DialogueLayout : public testing::Test {
 protected:
  DialogueLayout() {
    const assetgen::Output out(folder.path());
    for (auto& job : assetgen::imageJobs()) {
      if (job.name.starts_with("image portraits/") || job.name == "image newTextBox" ||
          job.name == "image speech_bubble_talking") {
        job.run(out);
      }
    }
  }
  std::string root() const { return folder.path().string() + "/"; }
  Canvas png(const std::string& key) const { return Canvas::load(root() + "assets/images/" + key + ".png"); }

  testsupport::TempDir folder{"dialogue-layout-"};
};

TEST_F(DialogueLayout, EverySpeakerShowsAboveTheBoxAndTheBubblePointsAtThem) {
  // The boxes' looping frames, sized by each sheet's first frame: the dark
  // box at 0.65 then 0.9 of it from y 370, the bubble at 0.9 from y 390 and
  // mirrored, both centred on the 1280-wide screen.
  const Atlas dark = Atlas::load("newTextBox", root()), bubble = Atlas::load("speech_bubble_talking", root());
  ASSERT_FALSE(dark.frames.empty());
  ASSERT_FALSE(bubble.frames.empty());
  const Canvas darkPng = png("newTextBox"), bubblePng = png("speech_bubble_talking");
  const double darkWidth = int(int(dark.frames.front().frameWidth * 0.65) * 0.9);
  const double bubbleWidth = int(bubble.frames.front().frameWidth * 0.9);
  const Placed darkBox{&darkPng, &dark.frames.back(), (1280 - darkWidth) / 2, 370,
                       darkWidth / dark.frames.front().frameWidth, false};
  const Placed bubbleBox{&bubblePng, &bubble.frames.back(), (1280 - bubbleWidth) / 2, 390,
                         bubbleWidth / bubble.frames.front().frameWidth, true};

  const Speaker speakers[] = {
      {"emmy", "emmimotuhclosed.png0000", -10, 80, 0.3, false},
      {"emmy2", "Emmi2.png instance 10000", 93, 154, 0.25, false},
      {"bf", "default0000", 50, 126, 0.4, false},
      {"gf", "gfhappycheer.png0000", -20, 130, 0.45, false},
      {"emmyevil", "mouthopen0000", 98, 150, 0.3, true},
      {"bfevil", "B20000", 54, 143, 0.4, true},
      {"gfmdm", "gfevil.png0000", 70, 173, 0.25, true},
  };
  for (const Speaker& s : speakers) {
    SCOPED_TRACE(s.key);
    const Atlas sheet = Atlas::load(std::string("portraits/") + s.key, root());
    const Frame* frame = sheet.named(s.frame);
    ASSERT_NE(frame, nullptr);
    const Canvas sheetPng = png(std::string("portraits/") + s.key);
    const Placed portrait{&sheetPng, frame, s.x, s.y, s.factor, false};
    const Placed& box = s.darkBox ? darkBox : bubbleBox;

    // How much of the drawing the box leaves in view, and which columns it
    // spans; the tail's tip is the middle of the box's highest row.
    double drawn = 0, showing = 0;
    int left = 1280, right = -1, tipRow = -1;
    double tipSum = 0, tipCount = 0;
    for (int y = 0; y < 720; ++y) {
      for (int x = 0; x < 1280; ++x) {
        const double a = portrait.alphaAt(x, y), b = box.alphaAt(x, y);
        drawn += a;
        showing += a * (1 - b);
        if (a > 0.5) left = std::min(left, x), right = std::max(right, x);
        if (b > 0.5 && (tipRow < 0 || tipRow == y)) tipRow = y, tipSum += x, ++tipCount;
      }
    }
    ASSERT_GT(drawn, 0);
    EXPECT_GT(showing / drawn, 0.8) << "of the portrait shows beside and above the box";
    if (!s.darkBox) {
      const double tip = tipSum / tipCount;
      EXPECT_GE(tip, left) << "the bubble's tail points right of the speaker";
      EXPECT_LE(tip, right) << "the bubble's tail points right of the speaker";
    }
  }
}

}  // namespace
