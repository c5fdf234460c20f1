/*
 * Checks how gfx::Bitmap stores pixels and how it reads and writes PNG files. Pixels go in and out
 * as 32-bit ARGB values, while the raw buffer is checked byte by byte. The file tests work in a
 * temporary directory, and where a load must fail they expect both an empty bitmap and a trace
 * naming the path. For the size limit, a helper rewrites the header of a small saved PNG, so no
 * huge image has to be built.
 */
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
  // The rect runs from -5 up to but not including 1 on both axes, so after clipping only (0, 0) is
  // painted and (1, 0) keeps the constructor's colour.
  bitmap.fillRect(-5, -5, 6, 6, 0xFF00FF00);
  EXPECT_EQ(bitmap.getPixel32(0, 0), 0xFF00FF00u);
  EXPECT_EQ(bitmap.getPixel32(1, 0), 0x80FF0000u);
  EXPECT_EQ(bitmap.getPixel32(2, 1), 0x11223344u);
  EXPECT_EQ(bitmap.getPixel32(-1, 0), 0u);
  // Rows are three pixels of four bytes without padding, so (2, 1) starts at byte (1 * 3 + 2) * 4
  // = 20.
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
  // Starts with the PNG signature, so it gets past the "not a PNG file" check, but ends before any
  // image data, so decoding fails.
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

// A real PNG whose header then claims `width` × `height` (its checksum made
// right again), as a small file of a huge image would.
void writePngClaiming(const std::string& path, std::uint32_t width, std::uint32_t height) {
  ASSERT_TRUE(gfx::Bitmap(2, 2, 0xFF00FF00).savePng(path));
  // Opening for both reading and writing keeps the saved contents; opening for writing alone would
  // empty the file.
  std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
  char chunk[17];  // "IHDR" and its 13 bytes, from offset 12
  file.seekg(12);
  file.read(chunk, sizeof chunk);
  for (int i = 0; i < 4; ++i) {
    // PNG stores sizes with the highest byte first: 20000 is 0x4E20 and becomes 00 00 4E 20.
    chunk[4 + i] = static_cast<char>(width >> (24 - 8 * i));
    chunk[8 + i] = static_cast<char>(height >> (24 - 8 * i));
  }
  std::uint32_t crc = 0xFFFFFFFF;
  for (char byte : chunk) {
    crc ^= static_cast<std::uint8_t>(byte);
    // The bracket is all ones when the low bit is set and zero otherwise, so the polynomial is
    // mixed in for set bits only.
    for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1)));
  }
  crc = ~crc;
  const char sum[4] = {static_cast<char>(crc >> 24), static_cast<char>(crc >> 16), static_cast<char>(crc >> 8),
                       static_cast<char>(crc)};
  // A file stream needs a seek between reading and writing. The 17 bytes end at offset 29, where
  // the checksum belongs, so the second write simply follows on.
  file.seekp(12);
  file.write(chunk, sizeof chunk);
  file.write(sum, sizeof sum);
}

TEST(Bitmap, AnImageLargerThanTheLargestSideIsRefusedFromItsHeaderWithATrace) {
  testsupport::TempDir dir;
  struct Case {
    std::uint32_t width, height;
    int largestSide;
    bool loads;
  } cases[] = {
      {20000, 20000, gfx::Bitmap::kLargestSide, false},
      {8193, 2, gfx::Bitmap::kLargestSide, false},
      {2, 8193, gfx::Bitmap::kLargestSide, false},
      {0xFFFFFFFF, 2, gfx::Bitmap::kLargestSide, false},
      {2, 2, 1, false},
      {2, 2, 2, true},
  };
  // One side over the limit is enough to refuse, and a side equal to it passes. As a signed int
  // 0xFFFFFFFF would be -1 and slip under the limit, so the trace must show 4294967295.
  for (const Case& c : cases) {
    const std::string path = dir.file(std::to_string(c.width) + "x" + std::to_string(c.height) + ".png");
    writePngClaiming(path, c.width, c.height);
    testsupport::TraceCapture traces;
    const gfx::Bitmap loaded = gfx::Bitmap::loadPng(path, c.largestSide);
    EXPECT_EQ(loaded.empty(), !c.loads) << path;
    if (c.loads) continue;
    EXPECT_TRUE(traces.has({"image ", path, ": ", std::to_string(c.width) + "x" + std::to_string(c.height),
                            " is larger than the largest image (", std::to_string(c.largestSide)}))
        << ::testing::PrintToString(traces.lines());
  }
}

}  // namespace
