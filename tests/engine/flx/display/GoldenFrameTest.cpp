// One frame of a fixture scene through the software renderer, compared with
// a checked-in picture. Set QUORVEL_UPDATE_GOLDEN=1 to write the picture
// (only then; a missing picture fails).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>

#include "flx/camera/Camera.h"
#include "flx/camera/CameraFrontEnd.h"
#include "flx/core/G.h"
#include "flx/core/State.h"
#include "flx/display/Sprite.h"
#include "gfx/Bitmap.h"
#include "gfx/Graphic.h"
#include "gfx/SparrowAtlas.h"
#include "testkit/Harness.h"

namespace {

using flx::Sprite;

// Three 16-pixel pictures with a marked corner and edge, so that flips and
// turns show: "plain" (green, red corner, white top edge), "trim" (blue,
// yellow corner; trimmed out of a 16x16 box) and "rot" (stored turned).
gfx::Bitmap makeAtlasImage() {
  gfx::Bitmap image(64, 32, 0x00000000);
  image.fillRect(0, 0, 16, 16, 0xFF20A040);
  image.fillRect(0, 0, 8, 8, 0xFFE02020);
  image.fillRect(0, 0, 16, 2, 0xFFFFFFFF);
  // Only the trimmed 12x10 part is stored; the atlas text places it 3 pixels right and 4 down
  // inside its 16x16 box.
  image.fillRect(16, 0, 12, 10, 0xFF2040E0);
  image.fillRect(16, 0, 4, 4, 0xFFFFE020);
  image.fillRect(32, 0, 16, 24, 0xFFC030C0);
  image.fillRect(32, 0, 6, 6, 0xFF30E0E0);
  image.fillRect(32, 22, 16, 2, 0xFFFFFFFF);
  return image;
}

// The rectangles have to match the areas painted in makeAtlasImage. "rot" takes up 16x24 in the
// image and is 24x16 once turned upright.
constexpr const char* kAtlasXml = R"(<?xml version="1.0" encoding="utf-8"?>
<TextureAtlas imagePath="fixture.png">
  <SubTexture name="plain" x="0" y="0" width="16" height="16"/>
  <SubTexture name="trim" x="16" y="0" width="12" height="10" frameX="-3" frameY="-4" frameWidth="16" frameHeight="16"/>
  <SubTexture name="rot" x="32" y="0" width="16" height="24" rotated="true"/>
</TextureAtlas>)";

// Adds sprites to the given state, all framed ones sharing a single parsed atlas. The state is
// held by reference and has to outlive the scene.
class Scene {
 public:
  explicit Scene(flx::State& state) : state_(state) {
    auto graphic = std::make_shared<gfx::Graphic>("fixture atlas", makeAtlasImage());
    atlas_ = gfx::parseSparrowAtlas(graphic, kAtlasXml, "fixture atlas");
  }

  std::shared_ptr<Sprite> frame(const std::string& name, double x, double y, double size) {
    auto sprite = std::make_shared<Sprite>(x, y);
    sprite->setFrames(atlas_);
    // The frames have to be set first, as the name is looked up among them. Scaling follows, and
    // the hitbox is updated last so that it matches the scaled size.
    sprite->animation.setFrameName(name);
    sprite->setGraphicSize(size);
    sprite->updateHitbox();
    state_.add(sprite);
    return sprite;
  }

  std::shared_ptr<Sprite> box(double x, double y, int w, int h, flx::Color color) {
    auto sprite = std::make_shared<Sprite>(x, y);
    sprite->makeGraphic(w, h, color);
    state_.add(sprite);
    return sprite;
  }

 private:
  flx::State& state_;
  std::shared_ptr<gfx::FrameCollection> atlas_;
};

void buildScene(flx::State& state) {
  flx::CameraFrontEnd& cameras = flx::G::cameras();
  // Zoom 2 halves the 360x240 viewport to 180x120 world units. These are centred on (180, 120),
  // which gives the view from 90 to 270 across and 60 to 180 down.
  auto zoomed = std::make_shared<flx::Camera>(700, 40, 360, 240, 2);
  zoomed->bgColor = 0xFF202060;
  auto hud = std::make_shared<flx::Camera>();
  // A fully transparent background lets the cameras underneath show through this one.
  hud->bgColor = 0x00000000;
  cameras.add(zoomed, false);
  // Added last, so it is drawn over the other cameras.
  cameras.add(hud, false);

  Scene scene(state);
  // Drawn first but on the top camera: it stays over the panel below.
  auto onTop = scene.box(560, 250, 80, 80, 0xFFFFFFFF);
  onTop->cameras = {hud};
  onTop->setAlpha(0.75);

  scene.box(20, 20, 620, 300, 0xFF404040);
  scene.frame("plain", 40, 40, 96);
  scene.frame("plain", 160, 40, 96)->flipX = true;
  scene.frame("plain", 280, 40, 96)->flipY = true;
  scene.frame("trim", 400, 40, 96);
  scene.frame("plain", 520, 40, 96)->angle = 90;
  scene.frame("rot", 40, 180, 96);
  scene.frame("plain", 160, 180, 96)->color = 0xFF8080FF;
  scene.frame("plain", 280, 180, 96)->setAlpha(0.5);
  auto clipped = scene.frame("plain", 400, 180, 96);
  clipped->clipRect = flx::Rect(0, 0, 8, 16);  // the left half, then mirrored
  clipped->flipX = true;
  auto turnedTrim = scene.frame("trim", 520, 180, 96);
  turnedTrim->angle = 180;
  turnedTrim->flipY = true;

  scene.box(700, 400, 120, 120, 0xFFC02020);
  // The boxes overlap in a 60x60 corner, where adding the channels turns 0xC02020 and 0x20C020
  // into 0xE0E040.
  scene.box(760, 460, 120, 120, 0xFF20C020)->blend = flx::BlendMode::ADD;
  scene.box(950, 400, 200, 120, 0xFFFFC080);
  scene.box(1000, 440, 120, 120, 0xFF80FFFF)->blend = flx::BlendMode::MULTIPLY;

  // World (100, 70) and beyond the zoomed camera's view (90..270, 60..180).
  auto inZoom = scene.frame("plain", 100, 70, 64);
  inZoom->cameras = {zoomed};
  // Starts inside the view but reaches 230 + 64 = 294, beyond the right edge at 270, so the camera
  // has to cut it.
  auto cutByZoom = scene.frame("rot", 230, 150, 64);
  cutByZoom->cameras = {zoomed};
  cutByZoom->flipY = true;

  auto bar = scene.box(0, 680, 1280, 24, 0xFF80C0FF);
  bar->cameras = {hud};
  bar->setAlpha(0.6);
  scene.frame("rot", 40, 560, 72)->cameras = {hud};
}

std::filesystem::path goldenPath() {
  const char* data = std::getenv("QUORVEL_TEST_DATA");
  // Without the variable the path is relative to the working directory.
  return std::filesystem::path(data ? data : "tests/data") / "golden" / "scene.png";
}

TEST(GoldenFrame, FixtureSceneMatchesTheCheckedInPicture) {
  testkit::Harness harness(nullptr, testkit::Harness::Rendering::SOFTWARE);
  // The first step enters the state that buildScene fills; the second runs a frame with the
  // finished scene before it is rendered.
  harness.step();
  buildScene(*harness.engine().state());
  harness.step();
  const gfx::Bitmap frame = harness.renderFrame();
  ASSERT_EQ(frame.width(), 1280);
  ASSERT_EQ(frame.height(), 720);

  const std::filesystem::path golden = goldenPath();
  const char* update = std::getenv("QUORVEL_UPDATE_GOLDEN");
  // Only the exact value "1" writes the picture; with any other value the comparison runs as
  // usual.
  if (update != nullptr && std::string(update) == "1") {
    std::filesystem::create_directories(golden.parent_path());
    ASSERT_TRUE(frame.savePng(golden.string()));
    // Skipping keeps a run that merely wrote the picture from being reported as a passed
    // comparison.
    GTEST_SKIP() << "wrote " << golden;
  }
  ASSERT_TRUE(std::filesystem::exists(golden))
      << golden << " is missing; run with QUORVEL_UPDATE_GOLDEN=1 to write it";
  const gfx::Bitmap expected = gfx::Bitmap::loadPng(golden.string());
  // The loops below run over the frame's size and read both pictures, so the sizes have to agree
  // first.
  ASSERT_EQ(expected.width(), frame.width());
  ASSERT_EQ(expected.height(), frame.height());

  // ±2 per channel: SDL's software blitters may round blends one step
  // differently between versions; anything geometric (a moved, flipped or
  // missing pixel) differs by far more.
  constexpr int kTolerance = 2;
  int mismatches = 0;
  std::ostringstream first;
  for (int y = 0; y < frame.height(); ++y) {
    for (int x = 0; x < frame.width(); ++x) {
      const std::uint32_t got = frame.getPixel32(x, y);
      const std::uint32_t want = expected.getPixel32(x, y);
      // Visits the four 8-bit channels, alpha included. A channel of 0x20 against 0x22 still
      // passes, while 0x20 against 0x23 differs by 3 and fails.
      for (int shift = 0; shift < 32; shift += 8) {
        const int a = static_cast<int>((got >> shift) & 0xFF);
        const int b = static_cast<int>((want >> shift) & 0xFF);
        if (std::abs(a - b) <= kTolerance) continue;
        // Only the first differing pixel is described, which keeps the message short when much of
        // the picture has changed.
        if (mismatches == 0) {
          first << "first at (" << x << ", " << y << "): got " << std::hex << got << ", want "
                << want;
        }
        ++mismatches;
        // Leaves the channel loop, so a pixel counts once however many of its channels differ.
        break;
      }
    }
  }
  // Saved only on a mismatch, so that the rendered frame can be compared with the expected picture
  // by eye.
  if (mismatches > 0) frame.savePng("golden-scene.actual.png");
  EXPECT_EQ(mismatches, 0) << first.str() << " (the frame is in golden-scene.actual.png)";
}

}  // namespace
