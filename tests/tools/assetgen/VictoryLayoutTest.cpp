// The victory screen types its white description over the tiled backdrop,
// below the result picture shown at 0.3 of its size in the middle of the
// screen: the backdrop, generated here afresh, must be dark enough to read
// white text on, and the pictures must end above the description.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>

#include "Job.h"
#include "images/Canvas.h"
#include "support/TempDir.h"

using assetgen::images::Canvas;

TEST(VictoryLayout, TheWhiteDescriptionReadsOnTheBackdropBelowThePicture) {
  const testsupport::TempDir folder("victory-layout-");
  const assetgen::Output out(folder.path());
  for (auto& job : assetgen::imageJobs()) {
    if (job.name.starts_with("image victory ")) job.run(out);
  }
  const std::string images = folder.path().string() + "/assets/images/victoryScreen/";

  const Canvas tile = Canvas::load(images + "piss.png");
  cairo_surface_flush(tile.surface());
  const unsigned char* data = cairo_image_surface_get_data(tile.surface());
  const int stride = cairo_image_surface_get_stride(tile.surface());
  double brightest = 0;
  for (int y = 0; y < tile.height(); ++y) {
    for (int x = 0; x < tile.width(); ++x) {
      const std::uint32_t p = *reinterpret_cast<const std::uint32_t*>(data + y * stride + x * 4);
      const double luma = 0.2126 * ((p >> 16) & 0xFF) + 0.7152 * ((p >> 8) & 0xFF) + 0.0722 * (p & 0xFF);
      brightest = std::max(brightest, luma / 255);
    }
  }
  EXPECT_LT(brightest, 0.3) << "white text on the backdrop would not read";

  // The description's top: its field, still empty (one line of the 24-px
  // font), centred on the screen, then moved 200 down.
  const double descriptionTop = 540;
  for (const char* grade : {"GOOD", "NORMAL", "BAD"}) {
    SCOPED_TRACE(grade);
    const Canvas picture = Canvas::load(images + grade + ".png");
    EXPECT_LE(360 + picture.height() * 0.3 / 2, descriptionTop);
  }
}
