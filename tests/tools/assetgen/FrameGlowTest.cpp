// Sheets whose frames carry a glow behind their lettering: the glow fades
// out inside the frame, so no frame edge cuts it into a hard band (the
// title's banner and logo, the older main menu's items).
#include <gtest/gtest.h>

#include <string>

#include "ImageTestSupport.h"
#include "Job.h"
#include "support/TempDir.h"

TEST(FrameGlow, FadesOutBeforeTheFramesEdges) {
  const testsupport::TempDir folder("frame-glow-");
  const assetgen::Output out(folder.path());
  for (auto& job : assetgen::imageJobs()) {
    if (job.name == "image titleEnter" || job.name == "image logoBumpin" || job.name == "image main menu atlas") {
      job.run(out);
    }
  }
  for (const char* key : {"titleEnter", "logoBumpin", "XKQ_main_menu_assets"}) {
    const imagetest::Atlas atlas = imagetest::Atlas::load(key, folder.path().string() + "/");
    ASSERT_FALSE(atlas.frames.empty()) << key;
    for (const imagetest::Frame& f : atlas.frames) {
      SCOPED_TRACE(f.name);
      // Trimmed to its drawn pixels: a margin left on every side.
      EXPECT_LT(f.frameX, 0);
      EXPECT_LT(f.frameY, 0);
      EXPECT_LT(-f.frameX + f.width, f.frameWidth);
      EXPECT_LT(-f.frameY + f.height, f.frameHeight);
    }
  }
}

TEST(FrameGlow, TheGameOverSpotlightFadesOutInsideTheDeathFrames) {
  const testsupport::TempDir folder("death-glow-");
  const assetgen::Output out(folder.path());
  for (auto& job : assetgen::imageJobs()) {
    if (job.name == "image BOYFRIEND" || job.name == "image BOYFRIENDbutevil") job.run(out);
  }
  for (const char* key : {"BOYFRIEND", "BOYFRIENDbutevil"}) {
    const imagetest::Atlas atlas = imagetest::Atlas::load(key, folder.path().string() + "/");
    const auto glowing = atlas.withPrefix("BF Dead");
    ASSERT_FALSE(glowing.empty()) << key;
    for (const imagetest::Frame* f : glowing) {
      SCOPED_TRACE(f->name);
      EXPECT_LT(f->frameX, 0);
      EXPECT_LT(f->frameY, 0);
      EXPECT_LT(-f->frameX + f->width, f->frameWidth);
      EXPECT_LT(-f->frameY + f->height, f->frameHeight);
    }
  }
}
