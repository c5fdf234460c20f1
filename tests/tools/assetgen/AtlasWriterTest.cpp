// The Sparrow writer on small fixtures: repeated poses share a rectangle,
// trimmed frames keep their full canvas, and oversized sheets are refused.
#include <gtest/gtest.h>

#include <filesystem>
#include <pugixml.hpp>
#include <string>

#include "Job.h"
#include "images/Canvas.h"
#include "images/Paint.h"
#include "images/SparrowAtlas.h"
#include "rt/Error.h"
#include "support/TempDir.h"

using namespace assetgen::images;

namespace {

// Draws small squares through SparrowAtlas, writes the sheet into a temporary folder, then checks
// the XML and PNG read back from there, or the error thrown instead. The squares' positions are
// chosen by hand, so the expected trim offsets are known exactly. GoogleTest builds a new fixture
// for each test, so no test sees another's output.
class AtlasWriter : public ::testing::Test {
 protected:
  testsupport::TempDir folder{"atlas-writer-"};
  // Refers into `folder`, so it must stay declared after it: members are initialised in
  // declaration order.
  const std::filesystem::path& root = folder.path();
};

/// A 10 x 10 square at (x, y) on a 100 x 80 canvas.
DrawFn square(int x, int y) {
  // Captures by value, because the atlas calls the drawing after square() has returned.
  return [x, y](Canvas& c) {
    cairo_rectangle(c.cr(), x, y, 10, 10);
    setColor(c.cr(), colors::white);
    cairo_fill(c.cr());
  };
}

}  // namespace

TEST_F(AtlasWriter, RepeatedPosesShareARectangleAndTrimmedFramesKeepTheirCanvas) {
  SparrowAtlas atlas("fixture/sheet", true);
  atlas.frame("walk0000", "a", 100, 80, square(30, 20));
  atlas.frame("walk0001", "b", 100, 80, square(60, 50));
  atlas.frame("walk0002", "a", 100, 80, square(0, 0));  // drawn already: the drawing is not called again
  atlas.write(assetgen::Output(root));

  pugi::xml_document doc;
  ASSERT_TRUE(doc.load_file((root / "assets/images/fixture/sheet.xml").c_str()));
  auto atlasNode = doc.child("TextureAtlas");
  EXPECT_STREQ(atlasNode.attribute("imagePath").as_string(), "sheet.png");
  std::vector<pugi::xml_node> subs;
  for (auto s : atlasNode.children("SubTexture")) subs.push_back(s);
  ASSERT_EQ(subs.size(), 3u);
  EXPECT_STREQ(subs[0].attribute("name").as_string(), "walk0000");
  EXPECT_STREQ(subs[2].attribute("name").as_string(), "walk0002");
  // The third frame reused pose "a" but passed a square at (0, 0). Had that been drawn, its frame
  // offsets would differ from those of the first, whose square lies at (30, 20).
  for (const char* a : {"x", "y", "width", "height", "frameX", "frameY"})
    EXPECT_EQ(subs[0].attribute(a).as_int(), subs[2].attribute(a).as_int()) << a;
  // the square of pose "b" lies 60, 50 into its 100 x 80 canvas
  EXPECT_EQ(subs[1].attribute("width").as_int(), 10);
  EXPECT_EQ(subs[1].attribute("frameX").as_int(), -60);
  EXPECT_EQ(subs[1].attribute("frameY").as_int(), -50);
  EXPECT_EQ(subs[1].attribute("frameWidth").as_int(), 100);
  EXPECT_EQ(subs[1].attribute("frameHeight").as_int(), 80);

  const Canvas png = Canvas::load(root / "assets/images/fixture/sheet.png");
  // The square spans 10 pixels, so x + 9 and y + 9 reach its last opaque corner.
  const int x = subs[1].attribute("x").as_int(), y = subs[1].attribute("y").as_int();
  EXPECT_EQ(png.alphaAt(x, y), 255);
  EXPECT_EQ(png.alphaAt(x + 9, y + 9), 255);
}

TEST_F(AtlasWriter, RefusesASheetAboveTheTextureLimitNamingTheFile) {
  SparrowAtlas atlas("fixture/huge", false);
  // Each frame has its own pose key, so none can share a rectangle. Five of 2000 x 2000 need
  // 20,000,000 pixels, while a 4096 x 4096 sheet has 16,777,216.
  for (int i = 0; i < 5; ++i) atlas.frame(frameName("big", i), std::to_string(i), 2000, 2000, square(0, 0));
  try {
    atlas.write(assetgen::Output(root));
    FAIL() << "a 5-frame sheet of 2000 x 2000 frames was written";
  } catch (const rt::Error& e) {
    EXPECT_NE(std::string(e.what()).find("assets/images/fixture/huge.png"), std::string::npos) << e.what();
  }
}
