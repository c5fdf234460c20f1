// Atlas frames drawn mirrored through the software renderer: a frame is a
// part of a sheet packed tight against its neighbours, trimmed out of a
// larger box or stored turned, and flipped it must show its own texels, each
// once, inside its box, and nothing of the texels next to it.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "flx/core/G.h"
#include "flx/core/State.h"
#include "flx/display/Sprite.h"
#include "gfx/Bitmap.h"
#include "gfx/Graphic.h"
#include "gfx/SparrowAtlas.h"
#include "testkit/Harness.h"

namespace {

// Every texel of the sheet differs; the frames' neighbours all show.
gfx::Bitmap sheetImage() {
  gfx::Bitmap image(16, 10);
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) image.setPixel32(x, y, 0xFF000040u | (20u + x * 14) << 16 | (20u + y * 22) << 8);
  }
  return image;
}

// Frames packed with no gap: "edge" on the sheet's left, "trimmed" between
// it and "tall", "turned" (stored turned) below "trimmed".
constexpr const char* kSheetXml = R"(<TextureAtlas>
  <SubTexture name="edge" x="0" y="0" width="4" height="5"/>
  <SubTexture name="trimmed" x="4" y="0" width="5" height="4" frameX="-2" frameY="-1" frameWidth="8" frameHeight="7"/>
  <SubTexture name="tall" x="9" y="0" width="7" height="10"/>
  <SubTexture name="turned" x="4" y="4" width="5" height="3" rotated="true" frameX="-1" frameY="0" frameWidth="4" frameHeight="6"/>
</TextureAtlas>)";

struct Region {
  int x, y, width, height;  // in the sheet, as stored
  int offsetX, offsetY;     // where it shows in its box
  int boxWidth, boxHeight;
  bool rotated;
};

// The sheet's texel that the frame's box shows at (bx, by), unflipped, or -1
// where the box is empty (trimmed away).
std::uint32_t texelInBox(const gfx::Bitmap& sheet, const Region& r, int bx, int by) {
  const int sx = bx - r.offsetX, sy = by - r.offsetY;
  // A stored-turned region shows turned back a quarter: its stored right
  // column is its shown top row.
  const int shownWidth = r.rotated ? r.height : r.width, shownHeight = r.rotated ? r.width : r.height;
  if (sx < 0 || sy < 0 || sx >= shownWidth || sy >= shownHeight) return 0;
  if (r.rotated) return sheet.getPixel32(r.x + r.width - 1 - sy, r.y + sx);
  return sheet.getPixel32(r.x + sx, r.y + sy);
}

TEST(MirroredFrame, AFrameOfASheetFlippedShowsItsOwnTexelsOnceAtAnyScale) {
  const Region regions[] = {
      {0, 0, 4, 5, 0, 0, 4, 5, false},
      {4, 0, 5, 4, 2, 1, 8, 7, false},
      {4, 4, 5, 3, 1, 0, 4, 6, true},
  };
  const char* names[] = {"edge", "trimmed", "turned"};
  const gfx::Bitmap image = sheetImage();
  const auto sheet = gfx::parseSparrowAtlas(std::make_shared<gfx::Graphic>("sheet", image), kSheetXml, "sheet.xml");
  testkit::Harness harness(nullptr, testkit::Harness::Rendering::SOFTWARE);
  harness.step();
  const gfx::Bitmap background = harness.renderFrame();
  constexpr int kLeft = 100, kTop = 40;
  for (int i = 0; i < 3; ++i) {
    for (int scale : {1, 50}) {
      for (int flips = 0; flips < 4; ++flips) {
        const bool flipX = (flips & 1) != 0, flipY = (flips & 2) != 0;
        const Region& r = regions[i];
        const std::string name = std::string(names[i]) + (flipX ? " flipX" : "") + (flipY ? " flipY" : "") +
                                 " at scale " + std::to_string(scale);
        auto sprite = std::make_shared<flx::Sprite>(kLeft, kTop);
        sprite->setFrames(sheet);
        sprite->animation.setFrameName(names[i]);
        sprite->scale = {static_cast<double>(scale), static_cast<double>(scale)};
        sprite->updateHitbox();  // the box's top-left stays at (kLeft, kTop)
        sprite->flipX = flipX;
        sprite->flipY = flipY;
        flx::State& state = *harness.engine().state();
        state.add(sprite);
        const gfx::Bitmap shown = harness.renderFrame();
        state.remove(sprite, true);

        int wrong = 0;
        std::string first;
        for (int y = 0; y < shown.height(); ++y) {
          for (int x = 0; x < shown.width(); ++x) {
            std::uint32_t want = background.getPixel32(x, y);
            const int bx = (x - kLeft) / scale, by = (y - kTop) / scale;
            if (x >= kLeft && y >= kTop && bx < r.boxWidth && by < r.boxHeight) {
              const std::uint32_t texel =
                  texelInBox(image, r, flipX ? r.boxWidth - 1 - bx : bx, flipY ? r.boxHeight - 1 - by : by);
              if (texel != 0) want = texel;
            }
            const std::uint32_t got = shown.getPixel32(x, y);
            if (got == want) continue;
            if (wrong++ == 0) first = std::to_string(x) + "," + std::to_string(y) + " is " + std::to_string(got);
          }
        }
        EXPECT_EQ(wrong, 0) << name << ": first wrong pixel " << first;
      }
    }
  }
}

}  // namespace
