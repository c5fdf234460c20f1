// The pause menu shows its picture enlarged and turned at the right of the
// screen, over the options' line where the selected option's label stands
// (its top at y 600): the picture, generated here afresh, must stay above
// that line so no label runs into it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "Job.h"
#include "images/Canvas.h"
#include "support/TempDir.h"

using assetgen::images::Canvas;

TEST(PauseLayout, ThePictureStaysAboveTheSelectedOptionsLine) {
  const testsupport::TempDir folder("pause-layout-");
  const assetgen::Output out(folder.path());
  for (auto& job : assetgen::imageJobs()) {
    if (job.name == "image pause") job.run(out);
  }
  const Canvas picture = Canvas::load(folder.path().string() + "/assets/images/pause/emmi_peace.png");
  // At (600, -50) once its tween has ended, 1.2 times its size with its
  // hit box updated, turned 20 degrees anticlockwise about its centre.
  const double scale = 1.2, turn = -20 * M_PI / 180;
  const double centreY = -50 + picture.height() * scale / 2;
  double lowest = -1e9;
  for (int y = 0; y < picture.height(); ++y) {
    for (int x = 0; x < picture.width(); ++x) {
      if (picture.alphaAt(x, y) < 32) continue;
      const double dx = (x + 0.5 - picture.width() / 2.0) * scale, dy = (y + 0.5 - picture.height() / 2.0) * scale;
      lowest = std::max(lowest, centreY + dx * std::sin(turn) + dy * std::cos(turn));
    }
  }
  EXPECT_LT(lowest, 600);
}
