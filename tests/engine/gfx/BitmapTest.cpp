#include "gfx/Bitmap.h"

#include <gtest/gtest.h>

#include <fstream>

#include "support/TempDir.h"
#include "support/TraceCapture.h"
#include "gfx/AlphaMask.h"

namespace {

TEST(Bitmap, PixelsAreArgbAtTheInterfaceAndRgbaInMemory) {
  gfx::Bitmap bitmap(3, 2, 0x80FF0000);
  bitmap.setPixel32(2, 1, 0x11223344);
  bitmap.setPixel32(3, 0, 0xFFFFFFFF);  // outside: ignored
  bitmap.fillRect(-5, -5, 6, 6, 0xFF00FF00);
  EXPECT_EQ(bitmap.getPixel32(0, 0), 0xFF00FF00u);
  EXPECT_EQ(bitmap.getPixel32(1, 0), 0x80FF0000u);
  EXPECT_EQ(bitmap.getPixel32(2, 1), 0x11223344u);
  EXPECT_EQ(bitmap.getPixel32(-1, 0), 0u);
  const std::uint8_t* last = bitmap.data() + (1 * 3 + 2) * 4;
  EXPECT_EQ((std::vector<int>{last[0], last[1], last[2], last[3]}), (std::vector<int>{0x22, 0x33, 0x44, 0x11}));
  EXPECT_EQ(gfx::AlphaMask(bitmap).alphaAt(2, 1), 0x11);
}

TEST(Bitmap, PngRoundTripKeepsStraightAlpha) {
  testsupport::TempDir dir;
  gfx::Bitmap original(5, 3, 0x00000000);
  original.setPixel32(0, 0, 0xFFFF0000);
  original.setPixel32(4, 2, 0x4000FF80);  // half-transparent colour must not be premultiplied
  ASSERT_TRUE(original.savePng(dir.file("a.png")));
  const gfx::Bitmap loaded = gfx::Bitmap::loadPng(dir.file("a.png"));
  ASSERT_EQ(loaded.width(), 5);
  ASSERT_EQ(loaded.height(), 3);
  EXPECT_EQ(loaded.getPixel32(0, 0), 0xFFFF0000u);
  EXPECT_EQ(loaded.getPixel32(4, 2), 0x4000FF80u);
  EXPECT_EQ(loaded.getPixel32(2, 1) >> 24, 0u);
}

TEST(Bitmap, FilesThatAreNotPngsGiveAnEmptyBitmapAndATrace) {
  testsupport::TempDir dir;
  std::ofstream(dir.file("text.png")) << "hello, not an image";
  std::ofstream(dir.file("cut.png"), std::ios::binary) << "\x89PNG\r\n\x1a\n\0\0\0\rIHDR";
  struct Case {
    std::string path;
    const char* trace;
  } cases[] = {
      {dir.file("absent.png"), "cannot open"},
      {dir.file("text.png"), "not a PNG file"},
      {dir.file("cut.png"), "cannot decode"},
  };
  for (const auto& c : cases) {
    testsupport::TraceCapture traces;
    EXPECT_TRUE(gfx::Bitmap::loadPng(c.path).empty()) << c.path;
    EXPECT_TRUE(traces.has({"image ", c.path, c.trace})) << ::testing::PrintToString(traces.lines());
  }
}

}  // namespace
