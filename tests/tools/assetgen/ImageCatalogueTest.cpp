// The generated plain images and grid sheets have the sizes, cells and
// transparency the game's layout arithmetic depends on.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "images/Canvas.h"
#include "images/Catalogue.h"

using namespace assetgen::images;

TEST(ImageCatalogue, PlainImagesExistWithTheirSizes) {
  for (const auto& img : plainImages()) {
    SCOPED_TRACE(img.path);
    const Canvas png = Canvas::load(img.path);
    EXPECT_EQ(png.width(), img.width);
    EXPECT_EQ(png.height(), img.height);
    EXPECT_FALSE(png.opaqueBox().empty()) << "nothing drawn";
    // Images not marked opaque may have holes. For a backdrop even one pixel at alpha 254 fails;
    // the pixels are counted so that a bad image gives one failure with its total.
    if (!img.opaque) continue;
    int seeThrough = 0;
    for (int y = 0; y < png.height(); ++y)
      for (int x = 0; x < png.width(); ++x) seeThrough += png.alphaAt(x, y) < 255;
    EXPECT_EQ(seeThrough, 0) << "a backdrop lets the screen behind it show";
  }
}

TEST(ImageCatalogue, GridSheetsAreWholeCellsWithAPictureInEveryUsedCell) {
  for (const auto& g : gridImages()) {
    SCOPED_TRACE(g.path);
    const Canvas png = Canvas::load(g.path);
    EXPECT_EQ(png.width(), g.cellWidth * g.columns);
    EXPECT_EQ(png.height(), g.cellHeight * g.rows);
    for (int i = 0; i < g.cells; ++i) {
      // Cells run row by row from the top left: in a sheet with 10 columns of 150 x 150 cells,
      // cell 12 has column 2 and row 1, so its corner is at (300, 150).
      const int x0 = (i % g.columns) * g.cellWidth, y0 = (i / g.columns) * g.cellHeight;
      bool drawn = false;
      for (int y = 0; y < g.cellHeight && !drawn; y += 2)
        for (int x = 0; x < g.cellWidth && !drawn; x += 2) drawn = png.alphaAt(x0 + x, y0 + y) > 0;
      EXPECT_TRUE(drawn) << "cell " << i << " is empty";
    }
  }
}

TEST(ImageCatalogue, SizesFixedByTheGamesArithmetic) {
  // Checked apart from the catalogue: these numbers are the game's, not ours.
  struct Exact {
    std::string path;
    int width, height;
  };
  const Exact exact[] = {{"assets/images/comboBreak.png", 348, 211},
                         {"assets/images/vantor/offsetBG-pixel.png", 214, 120},
                         {"assets/images/soda/v/v1.png", 50, 50},
                         {"assets/images/soda/v/v14.png", 50, 50},
                         {"assets/images/menu/storyMode.png", 720, 670},
                         {"assets/images/menu/freeplay.png", 720, 430},
                         {"assets/images/menu/settings.png", 682, 230},
                         {"assets/images/menu/story/qzvWeek.png", 602, 709},
                         {"assets/images/vantor/speaker-pixel.png", 306, 52}};
  for (const auto& e : exact) {
    const Canvas png = Canvas::load(e.path);
    EXPECT_EQ(png.width(), e.width) << e.path;
    EXPECT_EQ(png.height(), e.height) << e.path;
  }
  struct Cells {
    std::string path;
    // minimumCells is a lower limit, so a sheet may gain cells without a change here.
    int cellWidth, cellHeight, minimumCells;
  };
  const Cells cells[] = {{"assets/images/iconGrid.png", 150, 150, 21},
                         {"assets/images/ratings.png", 403, 163, 4},
                         {"assets/images/numbers.png", 100, 120, 10},
                         {"assets/images/menu/doodles.png", 450, 250, 1}};
  for (const auto& c : cells) {
    const Canvas png = Canvas::load(c.path);
    // The remainders need their own checks because the integer division below hides a partial
    // cell: a sheet 1510 wide would still count 10 columns of 150.
    EXPECT_EQ(png.width() % c.cellWidth, 0) << c.path;
    EXPECT_EQ(png.height() % c.cellHeight, 0) << c.path;
    EXPECT_GE((png.width() / c.cellWidth) * (png.height() / c.cellHeight), c.minimumCells) << c.path;
  }
}

TEST(ImageCatalogue, IconsKeepAClearBorderForTheBop) {
  const GridImage& g = gridImage("assets/images/iconGrid.png");
  const Canvas png = Canvas::load(g.path);
  for (int i = 0; i < g.cells; ++i) {
    const int x0 = (i % g.columns) * g.cellWidth, y0 = (i / g.columns) * g.cellHeight;
    // One index runs along the rows and down the columns, which covers each edge because the icons
    // are square, 150 by 150. With b from 0 to 2 the clear border is three pixels deep, so a
    // cell's bottom rows 147 to 149 must be empty.
    for (int k = 0; k < g.cellWidth; ++k)
      for (int b = 0; b < 3; ++b) {
        ASSERT_EQ(png.alphaAt(x0 + k, y0 + b), 0) << "icon " << i;
        ASSERT_EQ(png.alphaAt(x0 + k, y0 + g.cellHeight - 1 - b), 0) << "icon " << i;
        ASSERT_EQ(png.alphaAt(x0 + b, y0 + k), 0) << "icon " << i;
        ASSERT_EQ(png.alphaAt(x0 + g.cellWidth - 1 - b, y0 + k), 0) << "icon " << i;
      }
  }
}

TEST(ImageCatalogue, TransitionWindowCoversTheScreenAtFullZoom) {
  // At scale 32 the screen shows the central 40 x 22.5 pixels of the image:
  // they must be see-through, and the field around the can must be black.
  const Canvas png = Canvas::load("assets/images/sodaTransition.png");
  const int cx = png.width() / 2, cy = png.height() / 2;
  // 1280 / 32 is 40 and 720 / 32 is 22.5, so half the window is 20 by 11.25 pixels; reaching 21
  // and 12 adds a little margin on each side.
  for (int y = cy - 12; y <= cy + 12; ++y)
    for (int x = cx - 21; x <= cx + 21; ++x) ASSERT_EQ(png.alphaAt(x, y), 0) << x << "," << y;
  for (auto [x, y] : {std::pair{0, 0}, {png.width() - 1, png.height() - 1}, {cx, cy - 200}, {cx - 120, cy}})
    EXPECT_EQ(png.alphaAt(x, y), 255) << x << "," << y;
  // Zoomed out, the game draws the screen around the picture in opaque
  // black, so the picture's edge must be that colour all round.
  cairo_surface_flush(png.surface());
  // cairo may hold back drawing, so the flush has to come before the pixels are read directly. The
  // pointer belongs to the surface and is good only while png lives.
  const unsigned char* data = cairo_image_surface_get_data(png.surface());
  // cairo may pad its rows, so a row starts at y * stride, which can be more than y * width * 4.
  const int stride = cairo_image_surface_get_stride(png.surface());
  // cairo's ARGB32 keeps alpha in the top byte of a native-endian word, so 0xFF000000 is opaque
  // black whatever the byte order. Checking alpha alone would also accept a coloured edge.
  const auto pixel = [&](int x, int y) { return *reinterpret_cast<const std::uint32_t*>(data + y * stride + x * 4); };
  for (int x = 0; x < png.width(); ++x) {
    ASSERT_EQ(pixel(x, 0), 0xFF000000u) << x;
    ASSERT_EQ(pixel(x, png.height() - 1), 0xFF000000u) << x;
  }
  for (int y = 0; y < png.height(); ++y) {
    ASSERT_EQ(pixel(0, y), 0xFF000000u) << y;
    ASSERT_EQ(pixel(png.width() - 1, y), 0xFF000000u) << y;
  }
}

TEST(ImageCatalogue, OverlaysLetWhatIsBehindThemShowThrough) {
  // the title gradient lies over the rising potions; lights and overlays
  // are clear away from their glow
  const Canvas title = Canvas::load("assets/images/menu/title/gradiant.png");
  EXPECT_LT(title.alphaAt(640, 719), 128);
  const Canvas left = Canvas::load("assets/images/lights/LEFT LIGHT.png");
  // The pair of checks bounds the glow: lit at x 796, wholly clear 336 pixels further right on the
  // same row. The first keeps an empty image from passing.
  EXPECT_GT(left.alphaAt(796, 360), 0);
  EXPECT_EQ(left.alphaAt(1132, 360), 0) << "the left lane's light reaches the right lane";
  const Canvas wide = Canvas::load("assets/images/lights/LIGHT.png");
  EXPECT_EQ(wide.alphaAt(100, 360), 0) << "the light covers the opponent's half";
}
