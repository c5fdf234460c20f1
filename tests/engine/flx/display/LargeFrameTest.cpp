// Large atlas frames drawn partly off screen on the software renderer: a
// frame of a big texture turned by the atlas (or by the sprite) goes to SDL
// as triangles, whose texture interpolation wraps its integers when a
// triangle is large; the renderer must cut such quads so that nothing
// crashes and no piece goes missing.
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

constexpr std::uint32_t kBackground = 0xFF000000;

// A 2048x1024 sheet in four coloured quarters; each frame is all of it.
std::shared_ptr<gfx::FrameCollection> sheet() {
  gfx::Bitmap image(2048, 1024, 0xFFFF0000);
  image.fillRect(1024, 0, 1024, 512, 0xFF00FF00);
  image.fillRect(0, 512, 1024, 512, 0xFF0000FF);
  image.fillRect(1024, 512, 1024, 512, 0xFFFFFF00);
  constexpr const char* xml = R"(<TextureAtlas>
  <SubTexture name="turned" x="0" y="0" width="2048" height="1024" rotated="true"/>
  <SubTexture name="turnedFlipped" x="0" y="0" width="2048" height="1024" rotated="true" flipX="true"/>
  <SubTexture name="turnedTrimmed" x="0" y="0" width="2048" height="1024" rotated="true"
              frameX="-8" frameY="-16" frameWidth="1040" frameHeight="2080"/>
  <SubTexture name="plain" x="0" y="0" width="2048" height="1024"/>
</TextureAtlas>)";
  return gfx::parseSparrowAtlas(std::make_shared<gfx::Graphic>("sheet", image), xml, "sheet.xml");
}

TEST(LargeFrame, TurnedFlippedAndTrimmedFramesPartlyOffEveryEdgeDrawWhole) {
  struct Case {
    const char* frame;
    double angle;
    bool flipY;
  } frames[] = {
      {"turned", 0, false}, {"turnedFlipped", 0, true}, {"turnedTrimmed", 0, false}, {"plain", 90, false},
  };
  // The frame's top-left corner on screen; it shows 780 wide and 1560 tall
  // (or so), so each one reaches past the top or bottom too.
  struct Place {
    const char* edge;
    double x, y;
  } places[] = {{"left", -500, -400}, {"right", 900, -400}, {"top", 200, -1200}, {"bottom", 200, 300}};
  testkit::Harness harness(nullptr, testkit::Harness::Rendering::SOFTWARE);
  harness.step();
  const auto atlas = sheet();
  for (const Case& c : frames) {
    for (const Place& place : places) {
      const std::string name = std::string(c.frame) + " off the " + place.edge;
      auto sprite = std::make_shared<flx::Sprite>();
      sprite->setFrames(atlas);
      sprite->animation.setFrameName(c.frame);
      sprite->setGraphicSize(0, 1560);
      sprite->updateHitbox();
      sprite->angle = c.angle;
      sprite->flipY = c.flipY;
      flx::State& state = *harness.engine().state();
      state.add(sprite);
      // Where the texture's part of the frame shows: turned about its middle,
      // the sprite moves so that it still starts at the place.
      const gfx::Frame& frame = *sprite->frame();
      const double scale = sprite->scale.y;
      const double shownWidth = (frame.rotated ? frame.frame.height : frame.frame.width) * scale;
      const double shownHeight = (frame.rotated ? frame.frame.width : frame.frame.height) * scale;
      const double turn = c.angle != 0 ? (shownWidth - shownHeight) / 2 : 0;
      sprite->setPosition(place.x - turn, place.y + turn);
      const double left = place.x + frame.offset.x * scale, top = place.y + frame.offset.y * scale;
      const double width = c.angle != 0 ? shownHeight : shownWidth;
      const double height = c.angle != 0 ? shownWidth : shownHeight;

      const gfx::Bitmap shown = harness.renderFrame();
      int holes = 0, pixels = 0;
      for (int y = std::max(0, static_cast<int>(top) + 2); y < std::min(720, static_cast<int>(top + height) - 2); ++y) {
        for (int x = std::max(0, static_cast<int>(left) + 2); x < std::min(1280, static_cast<int>(left + width) - 2); ++x) {
          ++pixels;
          if (shown.getPixel32(x, y) == kBackground) ++holes;
        }
      }
      EXPECT_GT(pixels, 10000) << name;
      EXPECT_EQ(holes, 0) << name << " of " << pixels;
      state.remove(sprite, true);
    }
  }
}

}  // namespace
