/*
 * Exercises the cache that hands out shared graphics and the frame collections cut from them.
 * Graphics are found again by key, whether they were made from a colour, loaded from a path or
 * added by hand, and a load that fails yields a 16x16 placeholder instead of null. Much of the
 * rest is about lifetime: weak pointers watch whether clearUnused really frees a graphic while
 * sprites, frames or outside owners hold it or let it go. The atlas tests share a fixture that
 * writes a small sheet and its XML description to disk.
 */
#include "gfx/GraphicCache.h"

#include <gtest/gtest.h>

#include <fstream>

#include "support/TempDir.h"
#include "support/TraceCapture.h"

namespace {

// The generated key is the size and then the colour printed as a signed 32-bit number: 0xFFFFFFFF
// gives -1 and 0xFF000000 gives -16777216.
TEST(GraphicCache, MadeGraphicsAreSharedByKey) {
  struct Case {
    int width, height;
    std::uint32_t color;
    const char* key;
  } cases[] = {
      {16, 16, 0xFFFFFFFF, "16x16:-1"},
      {0, 0, 0xFF000000, "0x0:-16777216"},
      {1, 2, 0x00112233, "1x2:1122867"},
  };
  gfx::GraphicCache cache;
  for (const auto& c : cases) {
    auto graphic = cache.makeGraphic(c.width, c.height, c.color);
    EXPECT_EQ(graphic->key(), c.key);
    EXPECT_EQ(graphic->width(), c.width);
    // A 0x0 graphic has no pixel at (0, 0), so the read is out of range and gives 0, not the
    // colour.
    EXPECT_EQ(graphic->pixels()->getPixel32(0, 0), c.width ? c.color : 0u);
    EXPECT_EQ(cache.makeGraphic(c.width, c.height, c.color), graphic);
    EXPECT_EQ(cache.get(c.key), graphic);
  }
  // A unique graphic is never shared: it is a new object even though this size and colour are
  // cached, and its own key cannot be looked up.
  auto unique = cache.makeGraphic(16, 16, 0xFFFFFFFF, true);
  EXPECT_NE(unique, cache.get("16x16:-1"));
  EXPECT_TRUE(unique->unique);
  EXPECT_FALSE(cache.exists(unique->key()));
  // A chosen key is used as it is, and what it holds is returned.
  auto named = cache.makeGraphic(4, 4, 0xFF0000FF, false, "bar");
  // The key alone decides here; the differing size and colour are ignored because "bar" is already
  // taken.
  EXPECT_EQ(cache.makeGraphic(8, 8, 0xFFFFFFFF, false, "bar"), named);
}

TEST(GraphicCache, ImagesLoadOnceAndMissingOnesShowAPlaceholder) {
  testsupport::TempDir dir;
  ASSERT_TRUE(gfx::Bitmap(3, 5, 0xFF102030).savePng(dir.file("a.png")));
  gfx::GraphicCache cache;
  auto image = cache.fromPath(dir.file("a.png"));
  EXPECT_EQ(image->height(), 5);
  EXPECT_EQ(cache.fromPath(dir.file("a.png")), image);
  EXPECT_EQ(cache.fromSource(gfx::ImageSource(dir.file("a.png"))), image);
  EXPECT_NE(cache.fromPath(dir.file("a.png"), true), image);

  testsupport::TraceCapture traces;
  auto missing = cache.fromPath(dir.file("gone.png"));
  EXPECT_EQ(missing->width(), 16);
  EXPECT_EQ(missing->height(), 16);
  EXPECT_TRUE(traces.has({dir.file("gone.png"), "placeholder"}));
  // The placeholder is kept under the missing path, so asking again returns the same object.
  EXPECT_EQ(cache.fromPath(dir.file("gone.png")), missing);
}

TEST(GraphicCache, RefusedPathsAreNeverOpened) {
  testsupport::TempDir dir;
  ASSERT_TRUE(gfx::Bitmap(3, 5, 0xFF102030).savePng(dir.file("a.png")));
  gfx::GraphicCache cache;
  // An empty result from the resolver refuses the path. The file exists and is 3 wide, so a width
  // of 16 can only be the placeholder.
  cache.setPathResolver([](std::string_view) { return std::nullopt; });
  EXPECT_EQ(cache.fromPath(dir.file("a.png"))->width(), 16);
}

TEST(GraphicCache, AnImageAboveTheLargestSideShowsAPlaceholder) {
  testsupport::TempDir dir;
  ASSERT_TRUE(gfx::Bitmap(3, 5, 0xFF102030).savePng(dir.file("a.png")));
  gfx::GraphicCache cache;
  int largest = 4;  // asked at each load: the renderer may change
  cache.setLargestImage([&] { return largest; });
  testsupport::TraceCapture traces;
  EXPECT_EQ(cache.fromPath(dir.file("a.png"))->width(), 16);
  EXPECT_TRUE(traces.has({dir.file("a.png"), "3x5 is larger than the largest image (4x4)"}))
      << ::testing::PrintToString(traces.lines());
  largest = 5;
  // Asking for a unique graphic forces a fresh load instead of whatever the path is cached as. The
  // height of 5 now equals the limit, which is allowed.
  EXPECT_EQ(cache.fromPath(dir.file("a.png"), true)->height(), 5);
}

TEST(GraphicCache, ClearUnusedDropsOnlyUnheldDisposableGraphics) {
  struct Case {
    const char* what;
    bool persist, destroyOnNoUse, held, dropped;
  } cases[] = {
      {"plain, unused", false, true, false, true},
      {"plain, in use", false, true, true, false},
      {"persistent", true, true, false, false},
      {"kept when unused", false, false, false, false},
  };
  for (const auto& c : cases) {
    gfx::GraphicCache cache;
    auto graphic = cache.makeGraphic(2, 2, 0xFFFFFFFF);
    graphic->persist = c.persist;
    graphic->destroyOnNoUse = c.destroyOnNoUse;
    // A weak pointer sees whether the graphic is freed without counting as a user of it. Once the
    // strong pointer is reset, the cache holds the last reference.
    std::weak_ptr<gfx::Graphic> watch = graphic;
    if (!c.held) graphic.reset();
    cache.clearUnused();
    EXPECT_EQ(!cache.exists("2x2:-1"), c.dropped) << c.what;
    EXPECT_EQ(watch.expired(), c.dropped) << c.what;
  }
}

TEST(GraphicCache, ClearPrefixDropsMatchingKeys) {
  gfx::GraphicCache cache;
  for (const char* key : {"assets/images/a.png", "assets/images/b.png", "assets/music/c"}) {
    auto graphic = std::make_shared<gfx::Graphic>(key, gfx::Bitmap(1, 1));
    // Persistence protects a graphic from clearUnused but not from clearPrefix, which drops these
    // all the same.
    graphic->persist = true;
    cache.add(key, graphic);
  }
  cache.clearPrefix("assets/images/");
  EXPECT_FALSE(cache.exists("assets/images/a.png"));
  EXPECT_FALSE(cache.exists("assets/images/b.png"));
  EXPECT_TRUE(cache.exists("assets/music/c"));
}

// Supplies a 16x8 sheet on disk and a description that splits it into two 8x8 frames side by side,
// a0 and a1.
class GraphicCacheAtlas : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(gfx::Bitmap(16, 8, 0xFFFFFFFF).savePng(png));
    std::ofstream(xml) << R"(<TextureAtlas>
      <SubTexture name="a0" x="0" y="0" width="8" height="8"/>
      <SubTexture name="a1" x="8" y="0" width="8" height="8"/></TextureAtlas>)";
  }

  // Members are initialised in the order they are declared, so the directory must come before the
  // two paths built from it. SetUp then writes the files.
  testsupport::TempDir dir;
  std::string png = dir.file("sheet.png");
  std::string xml = dir.file("sheet.xml");
  gfx::GraphicCache cache;
};

TEST_F(GraphicCacheAtlas, ParsesOncePerImageAndDescription) {
  auto frames = cache.sparrowAtlas(png, xml);
  ASSERT_EQ(frames->size(), 2u);
  EXPECT_EQ(frames->parent(), cache.get(png));
  EXPECT_EQ(cache.sparrowAtlas(png, xml), frames);
  EXPECT_EQ(cache.sparrowAtlas(cache.get(png), xml), frames);
  // Another image with the same description is another collection.
  auto copy = std::make_shared<gfx::Graphic>("copy", gfx::Bitmap(16, 8));
  // The collection belongs to the image object together with the description, so the same XML on
  // another graphic is parsed anew.
  EXPECT_NE(cache.sparrowAtlas(copy, xml), frames);
  // Both results are alive during the comparison, so equal pointers mean that the grid was cached,
  // not that memory was reused.
  EXPECT_EQ(cache.gridFrames(frames->parent(), 8, 8), cache.gridFrames(frames->parent(), 8, 8));
}

TEST_F(GraphicCacheAtlas, CachedFramesDoNotKeepAGraphicAliveAcrossASwitch) {
  std::weak_ptr<gfx::Graphic> graphic = cache.sparrowAtlas(png, xml)->parent();
  // The frames own a reference to their graphic, so holding them alone keeps the sheet in the
  // cache.
  auto held = cache.sparrowAtlas(png, xml);
  cache.clearUnused();
  EXPECT_TRUE(cache.exists(png));  // a sprite still shows it
  held.reset();
  // Now only the cache's own frames refer to the sheet. They must not count as a use, or graphic
  // and frames would keep each other alive for good.
  cache.clearUnused();
  EXPECT_FALSE(cache.exists(png));
  EXPECT_TRUE(graphic.expired());
}

TEST_F(GraphicCacheAtlas, FramesOfAPersistentGraphicGoWhenItsOwnerLetsGo) {
  // The game's image cache holds persistent graphics outside this cache.
  auto owned = std::make_shared<gfx::Graphic>("pre", gfx::Bitmap(16, 8));
  owned->persist = true;
  owned->destroyOnNoUse = false;
  std::weak_ptr<gfx::Graphic> watch = owned;
  auto frames = cache.sparrowAtlas(owned, xml);
  frames.reset();
  cache.clearUnused();
  EXPECT_FALSE(watch.expired());
  EXPECT_EQ(cache.sparrowAtlas(owned, xml)->size(), 2u);
  owned.reset();
  // Only cached frames can still refer to the graphic here. They must go although it is marked
  // persistent, since its owner has let go.
  cache.clearUnused();
  EXPECT_TRUE(watch.expired());
}

TEST_F(GraphicCacheAtlas, MissingPiecesGiveNoFramesAndATrace) {
  struct Case {
    std::string image, description;
    const char* trace;
  } cases[] = {
      {png, dir.file("none.xml"), "description missing"},
      {dir.file("none.png"), xml, "is missing; no frames"},
  };
  for (const auto& c : cases) {
    testsupport::TraceCapture traces;
    // With the image missing, the atlas is empty; it does not cut frames out of a placeholder.
    EXPECT_TRUE(cache.sparrowAtlas(c.image, c.description)->empty()) << c.trace;
    EXPECT_TRUE(traces.has({"atlas ", c.description, c.trace})) << ::testing::PrintToString(traces.lines());
  }
}

}  // namespace
