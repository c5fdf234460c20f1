/*
 * Pins down how asset keys turn into paths, what an image lookup returns before and after caching,
 * how texture uploads are shared by key, and how the CoolUtil text and range helpers treat their
 * edges. The fixture lays out a small asset tree that the lookups, atlas readers and text reader
 * then work on. ImageCache and GPUBitmap::trackedTextures are static, so the tests that check
 * their contents need to start with nothing left in them. Within a test the order matters too: the
 * uncached answer is read before ImageCache::add, and the cached one after it.
 */
#include "Paths.h"

#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "CoolUtil.h"
#include "backend/null/NullRenderer.h"
#include "GPUBitmap.h"
#include "source/GameTest.h"
#include "ImageCache.h"
#include "source/TempAssets.h"
#include "rt/Error.h"

namespace {

class PathsTest : public GameTest {
 protected:
  // Each entry is a path, a kind and its text. The last one hides its two words among tabs, blank
  // lines, a vertical tab and a form feed; the space after \x0c also ends that hex escape.
  TempAssets assets{{
      {"assets/images/ratings.png", "IMAGE", ""},
      {"assets/images/death/emmi.png", "IMAGE", ""},
      {"assets/images/arrows.png", "IMAGE", ""},
      {"assets/images/arrows.xml", "TEXT",
       R"(<TextureAtlas imagePath="arrows.png"><SubTexture name="left0000" x="0" y="0" width="2" height="2"/>
          <SubTexture name="down0000" x="2" y="0" width="2" height="2"/></TextureAtlas>)"},
      {"assets/images/arrows.txt", "TEXT", "left = 0 0 2 2\ndown = 2 0 2 2\nup = 0 0 1 1\n"},
      {"assets/data/lines.txt", "TEXT", "a\r\n  b \n\nc\n"},
      {"assets/data/blank.txt", "TEXT", ""},
      {"assets/data/padded.txt", "TEXT", "\n\t one\t\n\x0b\x0c two  \n \n"},
  }};
};

// Gives the path held by the source, or a marker that equals no expected path, so a cached graphic
// fails the comparison with a readable message where std::get would throw.
std::string pathOf(const gfx::ImageSource& source) {
  const std::string* path = std::get_if<std::string>(&source);
  return path ? *path : "(a graphic)";
}

}  // namespace

TEST_F(PathsTest, EachKindHasItsFolderAndExtension) {
  // The second argument is an extension for font, but a folder for json, text and xml. Without it,
  // xml looks in the images folder, where an atlas description lies beside its picture.
  const std::pair<std::string, std::string> cases[] = {
      {Paths::file("intro", "data/popped", "txt"), "assets/data/popped/intro.txt"},
      {Paths::font("vcr"), "assets/fonts/vcr.ttf"},
      {Paths::font("grooval_bold", "otf"), "assets/fonts/grooval_bold.otf"},
      {Paths::json("popped/popped"), "assets/data/popped/popped.json"},
      {Paths::json("weeks", "preload"), "assets/preload/weeks.json"},
      {Paths::music("popMenu"), "assets/music/popMenu.ogg"},
      {Paths::sound("cancelMenu"), "assets/sounds/cancelMenu.ogg"},
      {Paths::text("popped/dialogue"), "assets/data/popped/dialogue.txt"},
      {Paths::text("credits", "locale"), "assets/locale/credits.txt"},
      {Paths::video("intro"), "assets/videos/intro.mp4"},
      {Paths::xml("ratings"), "assets/images/ratings.xml"},
      {Paths::xml("stage", "data"), "assets/data/stage.xml"},
      {pathOf(Paths::image("death/emmi")), "assets/images/death/emmi.png"},
  };
  for (const auto& [built, expected] : cases) EXPECT_EQ(built, expected);
}

TEST_F(PathsTest, AnImageTakesTheCachedGraphicOnceThePathIsCached) {
  EXPECT_EQ(pathOf(Paths::image("ratings")), "assets/images/ratings.png");
  ImageCache::add("assets/images/ratings.png");
  ASSERT_TRUE(ImageCache::exists("assets/images/ratings.png"));
  const gfx::ImageSource cached = Paths::image("ratings");
  // The pointer leads into `cached`, so the variant has to be a named local that outlives it.
  const auto* graphic = std::get_if<std::shared_ptr<gfx::Graphic>>(&cached);
  ASSERT_NE(graphic, nullptr);
  EXPECT_EQ(*graphic, ImageCache::get("assets/images/ratings.png"));
  EXPECT_TRUE((*graphic)->persist);
  EXPECT_FALSE((*graphic)->destroyOnNoUse);
  EXPECT_EQ((*graphic)->width(), 4);
  EXPECT_EQ(pathOf(Paths::image("death/emmi")), "assets/images/death/emmi.png") << "other keys are not affected";
}

TEST_F(PathsTest, ACachedImageKeepsNoPixelsOnceUploaded) {
  backend::NullRenderer renderer;
  h.engine().renderer = &renderer;
  ImageCache::add("assets/images/ratings.png");
  // The engine holds only a raw pointer to this local renderer. It is cleared before the first
  // ASSERT, which could leave the test early.
  h.engine().renderer = nullptr;
  const auto graphic = ImageCache::get("assets/images/ratings.png");
  ASSERT_NE(graphic, nullptr);
  EXPECT_EQ(graphic->pixels(), nullptr);
  EXPECT_EQ(graphic->width(), 4);
  EXPECT_FALSE(graphic->disposed());
}

TEST_F(PathsTest, AtlasesReadTheDescriptionBesideTheImageAndTakeTheCachedImage) {
  const auto sparrow = Paths::getSparrowAtlas("arrows");
  const auto packer = Paths::getPackerAtlas("arrows");
  ASSERT_NE(sparrow, nullptr);
  ASSERT_NE(packer, nullptr);
  // The xml lists two frames and the txt three, so the counts show which description each reader
  // took for the same key.
  EXPECT_EQ(sparrow->size(), 2u);
  EXPECT_EQ(packer->size(), 3u);
  EXPECT_TRUE(sparrow->indexOf("down0000").has_value());

  ImageCache::add("assets/images/arrows.png");
  EXPECT_EQ(Paths::getSparrowAtlas("arrows")->parent(), ImageCache::get("assets/images/arrows.png"));
  EXPECT_EQ(Paths::getPackerAtlas("arrows")->parent(), ImageCache::get("assets/images/arrows.png"));
}

TEST_F(PathsTest, AMissingImageIsSkippedByTheCache) {
  ImageCache::add("assets/images/missing.png");
  EXPECT_FALSE(ImageCache::exists("assets/images/missing.png"));
  EXPECT_EQ(ImageCache::get("assets/images/missing.png"), nullptr);
  EXPECT_TRUE(GPUBitmap::trackedTextures.empty());
  EXPECT_TRUE(h.hasTrace("skipped assets/images/missing.png"));
}

TEST_F(PathsTest, OneUploadPerCacheKeyAndTexturesOutliveTheirDisposal) {
  const auto first = GPUBitmap::create("assets/images/ratings.png");
  const auto again = GPUBitmap::create("assets/images/ratings.png");
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first, again);
  ASSERT_EQ(GPUBitmap::trackedTextures.size(), 1u);
  EXPECT_EQ(GPUBitmap::trackedTextures[0].cacheKey, "assets/images/ratings.png");
  // The fourth argument replaces the path as cache key, so the same file is uploaded a second time
  // and the list grows from one to two.
  const auto otherKey = GPUBitmap::create("assets/images/ratings.png", "bgra", false, "ratings-copy");
  EXPECT_NE(otherKey, first);
  EXPECT_EQ(GPUBitmap::trackedTextures.size(), 2u);

  // A sprite still showing a texture keeps it after the cache lets go.
  GPUBitmap::disposeAll();
  EXPECT_TRUE(GPUBitmap::trackedTextures.empty());
  EXPECT_FALSE(first->disposed());
  // `first` is still held here, so its address cannot have been reused and a different pointer
  // does mean a new texture.
  EXPECT_NE(GPUBitmap::create("assets/images/ratings.png"), first) << "a new upload after disposal";
}

TEST_F(PathsTest, TextFilesSplitIntoStrippedLines) {
  // The blank line between b and c is kept, while the final newline adds no fifth entry. Blank
  // lines at either end of a file are dropped, as padded.txt shows, yet a blank file still gives
  // one empty line.
  EXPECT_EQ(CoolUtil::coolTextFile("assets/data/lines.txt"), (std::vector<std::string>{"a", "b", "", "c"}));
  EXPECT_EQ(CoolUtil::coolTextFile("assets/data/blank.txt"), (std::vector<std::string>{""}));
  EXPECT_EQ(CoolUtil::coolTextFile("assets/data/padded.txt"), (std::vector<std::string>{"one", "two"}));
  EXPECT_THROW(CoolUtil::coolTextFile("assets/data/missing.txt"), rt::Error);
}

TEST_F(PathsTest, NumberRangesRunFromMinUpToButNotIncludingMax) {
  EXPECT_EQ(CoolUtil::numberArray(3), (std::vector<int>{0, 1, 2}));
  // The upper bound comes first and the start second: (5, 2) gives 2, 3, 4. A bound at or below
  // the start gives an empty list.
  EXPECT_EQ(CoolUtil::numberArray(5, 2), (std::vector<int>{2, 3, 4}));
  EXPECT_TRUE(CoolUtil::numberArray(2, 2).empty());
  EXPECT_TRUE(CoolUtil::numberArray(-1).empty());
}
