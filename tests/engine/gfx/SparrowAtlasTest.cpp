/*
 * Feeds small XML atlas descriptions to gfx::parseSparrowAtlas and checks both the frames that
 * come back and the traces written on the way. The cases run from clean input, through documents
 * that yield nothing, to single entries that are dropped or trimmed while the parse goes on. Each
 * test sets up its TraceCapture before parsing, since the messages it checks come from the parse
 * itself.
 */
#include "gfx/SparrowAtlas.h"

#include <gtest/gtest.h>

#include "support/TraceCapture.h"

namespace {

// Only the size matters here: regions are cut to it, and a trace expected below spells it out as
// 64x32, so new defaults would change those results.
std::shared_ptr<gfx::Graphic> image(int width = 64, int height = 32) {
  return std::make_shared<gfx::Graphic>("sheet.png", gfx::Bitmap(width, height));
}

TEST(SparrowAtlas, ReadsPlainTrimmedAndRotatedFramesInDocumentOrder) {
  const char* xml = R"(<?xml version="1.0" encoding="utf-8"?>
<TextureAtlas imagePath="sheet.png">
  <SubTexture name="idle0002" x="10" y="0" width="10" height="20"/>
  <SubTexture name="idle0001" x="0" y="0" width="10" height="20"
              frameX="-3" frameY="-4" frameWidth="16" frameHeight="28"/>
  <SubTexture name="turned" x="20" y="0" width="8" height="30" rotated="true"/>
  <SubTexture name="turnedTrim" x="30" y="0" width="8" height="30" rotated="true"
              frameX="-1" frameY="-2" frameWidth="32" frameHeight="12" flipX="true"/>
</TextureAtlas>)";
  testsupport::TraceCapture traces;
  auto atlas = gfx::parseSparrowAtlas(image(), xml, "assets/images/sheet.xml");
  EXPECT_TRUE(traces.lines().empty());
  ASSERT_EQ(atlas->size(), 4u);

  EXPECT_EQ((*atlas)[0].name, "idle0002");
  EXPECT_EQ((*atlas)[0].frame, (gfx::Rect{10, 0, 10, 20}));
  EXPECT_EQ((*atlas)[0].sourceSize, (gfx::Point{10, 20}));
  // Without the frameX group the source size is the region's own and nothing is offset.
  EXPECT_EQ((*atlas)[0].offset, (gfx::Point{0, 0}));

  const gfx::Frame& trimmed = (*atlas)[1];
  EXPECT_EQ(trimmed.sourceSize, (gfx::Point{16, 28}));
  // The sign turns over: frameX -3 in the XML means the region sits 3 pixels right of the source
  // frame's left edge.
  EXPECT_EQ(trimmed.offset, (gfx::Point{3, 4}));
  EXPECT_FALSE(trimmed.rotated);

  // An untrimmed rotated frame shows the stored region turned back.
  EXPECT_TRUE((*atlas)[2].rotated);
  // Stored 8 wide and 30 high, so width and height swap.
  EXPECT_EQ((*atlas)[2].sourceSize, (gfx::Point{30, 8}));

  // A stated frameWidth and frameHeight already describe the upright frame and are not swapped:
  // the 30 by 8 picture at (1, 2) fits inside 32 by 12.
  EXPECT_EQ((*atlas)[3].sourceSize, (gfx::Point{32, 12}));
  EXPECT_EQ((*atlas)[3].offset, (gfx::Point{1, 2}));
  EXPECT_TRUE((*atlas)[3].flipX);

  EXPECT_EQ(atlas->getByName("idle0001"), &(*atlas)[1]);
  // Document order, not name order: idle0002 comes first in the XML and keeps index 0.
  EXPECT_EQ(atlas->indicesWithPrefix("idle"), (std::vector<std::size_t>{0, 1}));
  EXPECT_EQ(atlas->getByName("absent"), nullptr);
}

TEST(SparrowAtlas, BadDocumentsGiveNoFramesAndSayWhy) {
  struct Case {
    const char* what;
    const char* xml;
    const char* trace;
  } cases[] = {
      {"truncated", R"(<TextureAtlas><SubTexture name="a" x="0" y="0" width="1" height="1"/>)",
       "Start-end tags mismatch"},
      {"not XML", "PNG\x89 binary junk <<<", "atlas bad.xml:"},
      {"empty", "", "No document element found"},
      {"other root", "<Atlas><SubTexture/></Atlas>", "no TextureAtlas element"},
  };
  for (const auto& c : cases) {
    testsupport::TraceCapture traces;
    auto atlas = gfx::parseSparrowAtlas(image(), c.xml, "bad.xml");
    // The atlas is still an object, only empty. The truncated case holds one complete SubTexture
    // before the cut, and even that one is not kept.
    EXPECT_TRUE(atlas->empty()) << c.what;
    EXPECT_TRUE(traces.has({"atlas bad.xml: ", c.trace})) << c.what << ": " << ::testing::PrintToString(traces.lines());
  }
}

TEST(SparrowAtlas, DropsOnlyTheBadSubTexture) {
  struct Case {
    const char* what;
    // Goes into the middle one of three entries, so each case shows that the entries before and
    // after it survive.
    const char* attributes;
    const char* trace;
  } cases[] = {
      {"no name", R"(x="0" y="0" width="10" height="10")", "missing attribute \"name\""},
      {"no height", R"(name="b" x="0" y="0" width="10")", "missing attribute \"height\""},
      {"half a trim", R"(name="b" x="0" y="0" width="4" height="4" frameX="0")",
       "missing attribute \"frameY\""},
      {"not a number", R"(name="b" x="zero" y="0" width="4" height="4")",
       "attribute \"x\" is not a number"},
      {"negative size", R"(name="b" x="4" y="0" width="-4" height="4")", "negative size"},
      // A sprite keeps its frame's size in whole pixels.
      {"huge source size",
       R"(name="b" x="0" y="0" width="4" height="4" frameX="0" frameY="0" frameWidth="1.6e43" frameHeight="4")",
       "attribute \"frameWidth\" is 1.6e43, beyond any sheet"},
      {"huge offset", R"(name="b" x="0" y="0" width="4" height="4" frameX="-3000000" frameY="0" frameWidth="4" frameHeight="4")",
       "attribute \"frameX\" is -3000000, beyond any sheet"},
      {"negative source size",
       R"(name="b" x="0" y="0" width="4" height="4" frameX="0" frameY="0" frameWidth="-1" frameHeight="4")",
       "negative size"},
  };
  for (const auto& c : cases) {
    const std::string xml = std::string("<TextureAtlas>") +
                            R"(<SubTexture name="a" x="0" y="0" width="4" height="4"/>)" +
                            "<SubTexture " + c.attributes + "/>" +
                            R"(<SubTexture name="c" x="4" y="0" width="4" height="4"/>)" +
                            "</TextureAtlas>";
    testsupport::TraceCapture traces;
    auto atlas = gfx::parseSparrowAtlas(image(), xml, "sheet.xml");
    // Stops the test here if the count is off, as the next check reads index 1.
    ASSERT_EQ(atlas->size(), 2u) << c.what;
    EXPECT_EQ((*atlas)[1].name, "c") << c.what;
    // The trace counts SubTexture elements from 1, so the middle entry is 2, while in the atlas
    // "c" has moved up to index 1.
    EXPECT_TRUE(traces.has({"atlas sheet.xml: SubTexture 2 ", c.trace, "dropped"}))
        << c.what << ": " << ::testing::PrintToString(traces.lines());
  }
}

TEST(SparrowAtlas, ARegionReachingOutsideTheImageIsTrimmedToItWhereItShows) {
  struct Case {
    const char* what;
    const char* attributes;
    // What is left of the stored region inside the image: x 60 with width 10 keeps 4 columns, up
    // to 64.
    gfx::Rect region;
    // A cut on the shown left or top adds to the offset, so the rest stays in place: frameX -1
    // gives 1, and 2 lost columns make it 3. In the rotated case 4 columns cut off the stored
    // right become 4 rows at the top, while the 2 rows cut off the stored bottom fall on the shown
    // right and move nothing. The source size never shrinks.
    gfx::Point offset, sourceSize;
  } cases[] = {
      {"past the right", R"(name="b" x="60" y="0" width="10" height="10")", {60, 0, 4, 10}, {0, 0}, {10, 10}},
      {"before the top left", R"(name="b" x="-2" y="-3" width="10" height="10")", {0, 0, 8, 7}, {2, 3}, {10, 10}},
      {"trimmed, before the left",
       R"(name="b" x="-2" y="0" width="10" height="10" frameX="-1" frameY="-1" frameWidth="14" frameHeight="14")",
       {0, 0, 8, 10}, {3, 1}, {14, 14}},
      // Stored turned: the part cut off the stored right is the top of what shows.
      {"rotated, past the bottom right", R"(name="b" x="60" y="28" width="8" height="6" rotated="true")",
       {60, 28, 4, 4}, {0, 4}, {6, 8}},
      {"wholly outside", R"(name="b" x="70" y="0" width="4" height="4")", {70, 0, 0, 0}, {0, 0}, {4, 4}},
  };
  for (const auto& c : cases) {
    testsupport::TraceCapture traces;
    auto atlas = gfx::parseSparrowAtlas(image(), std::string("<TextureAtlas><SubTexture ") + c.attributes + "/></TextureAtlas>",
                                        "assets/images/sheet.xml");
    // Even the region wholly outside stays as a frame, with an empty region and its 4 by 4 source
    // size.
    ASSERT_EQ(atlas->size(), 1u) << c.what;
    const gfx::Frame& frame = (*atlas)[0];
    EXPECT_EQ(frame.frame, c.region) << c.what;
    EXPECT_EQ(frame.offset, c.offset) << c.what;
    EXPECT_EQ(frame.sourceSize, c.sourceSize) << c.what;
    EXPECT_TRUE(traces.has({"atlas assets/images/sheet.xml: SubTexture 1 \"b\" reaches outside the 64x32 image; trimmed"}))
        << c.what << ": " << ::testing::PrintToString(traces.lines());
  }
}

TEST(SparrowAtlas, ARepeatedNameKeepsOnlyTheFirstFrameOfThatName) {
  const char* xml = R"(<TextureAtlas>
  <SubTexture name="idle0000" x="0" y="0" width="4" height="4"/>
  <SubTexture name="idle0001" x="4" y="0" width="4" height="4"/>
  <SubTexture name="idle0000" x="8" y="0" width="4" height="4"/>
  <SubTexture name="idle0002" x="12" y="0" width="4" height="4"/>
</TextureAtlas>)";
  testsupport::TraceCapture traces;
  auto atlas = gfx::parseSparrowAtlas(image(), xml, "sheet.xml");
  ASSERT_EQ(atlas->size(), 3u);
  // x is 0 for the first idle0000 and 8 for the repeat, which tells which of them was kept.
  EXPECT_EQ(atlas->getByName("idle0000")->frame.x, 0);
  // The indices have no gap where the repeat was: idle0002, fourth in the XML, is at index 2.
  EXPECT_EQ(atlas->indicesWithPrefix("idle"), (std::vector<std::size_t>{0, 1, 2}));
  EXPECT_EQ((*atlas)[2].name, "idle0002");
  EXPECT_TRUE(traces.has({"atlas sheet.xml: SubTexture 3 \"idle0000\" repeats the name", "dropped"}))
      << ::testing::PrintToString(traces.lines());
}

}  // namespace
