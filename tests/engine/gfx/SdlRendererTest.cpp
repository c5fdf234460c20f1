#include "backend/sdl/SdlRenderer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "gfx/Graphic.h"

namespace {

// A quad over (x0, y0)-(x1, y1) showing the whole texture with one colour.
std::array<gfx::Vertex, 4> quad(float x0, float y0, float x1, float y1, std::uint32_t argb) {
  const auto r = static_cast<std::uint8_t>(argb >> 16), g = static_cast<std::uint8_t>(argb >> 8),
             b = static_cast<std::uint8_t>(argb), a = static_cast<std::uint8_t>(argb >> 24);
  return {gfx::Vertex{x0, y0, r, g, b, a, 0, 0}, gfx::Vertex{x1, y0, r, g, b, a, 1, 0},
          gfx::Vertex{x1, y1, r, g, b, a, 1, 1}, gfx::Vertex{x0, y1, r, g, b, a, 0, 1}};
}

void expectNear(std::uint32_t actual, std::uint32_t expected, const std::string& what) {
  for (int shift : {0, 8, 16, 24}) {
    const int a = static_cast<int>((actual >> shift) & 0xFF);
    const int e = static_cast<int>((expected >> shift) & 0xFF);
    EXPECT_NEAR(a, e, 2) << what << std::hex << ": got 0x" << actual << ", want 0x" << expected;
  }
}

// How many pixels of the frame differ from what `want(x, y)` gives (none:
// either colour is fine there), and where the first one is.
struct WrongPixels {
  int count = 0;
  std::string first;
};

template <typename Want>
WrongPixels wrongPixels(const gfx::Bitmap& frame, Want want) {
  WrongPixels wrong;
  for (int y = 0; y < frame.height(); ++y) {
    for (int x = 0; x < frame.width(); ++x) {
      const std::optional<std::uint32_t> expected = want(x, y);
      const std::uint32_t got = frame.getPixel32(x, y);
      if (!expected || got == *expected) continue;
      if (wrong.count++ == 0) wrong.first = std::to_string(x) + "," + std::to_string(y) + " is " + std::to_string(got);
    }
  }
  return wrong;
}

TEST(SdlRenderer, SoftwareTargetDrawsTintedClippedQuads) {
  auto renderer = backend::SdlRenderer::software();
  auto white = std::make_shared<gfx::Graphic>("4x4:-1", gfx::Bitmap(4, 4, 0xFFFFFFFF));
  renderer->beginFrame(0xFF000000);
  renderer->setClip(gfx::Rect{100, 100, 50, 50});
  const auto tinted = quad(80, 80, 200, 200, 0xFFFF0000);
  renderer->drawQuads(*white, tinted, gfx::BlendMode::NORMAL, false);
  renderer->setClip(std::nullopt);
  // Two calls of one graphic and mode become one batch; both must show.
  const auto left = quad(0, 0, 10, 10, 0xFF00FF00);
  const auto right = quad(20, 0, 30, 10, 0xFF0000FF);
  renderer->drawQuads(*white, left, gfx::BlendMode::NORMAL, false);
  renderer->drawQuads(*white, right, gfx::BlendMode::NORMAL, false);
  renderer->endFrame();

  const gfx::Bitmap frame = renderer->readPixels();
  ASSERT_EQ(frame.width(), 1280);
  ASSERT_EQ(frame.height(), 720);
  expectNear(frame.getPixel32(120, 120), 0xFFFF0000, "inside the clip");
  expectNear(frame.getPixel32(90, 90), 0xFF000000, "before the clip");
  expectNear(frame.getPixel32(160, 160), 0xFF000000, "after the clip");
  expectNear(frame.getPixel32(5, 5), 0xFF00FF00, "first of a batch");
  expectNear(frame.getPixel32(25, 5), 0xFF0000FF, "second of a batch");
  expectNear(frame.getPixel32(15, 5), 0xFF000000, "between quads");
}

TEST(SdlRenderer, BlendModesCombineWithWhatIsBelow) {
  struct Case {
    gfx::BlendMode blend;
    std::uint32_t texel, tint, expected;
  } cases[] = {
      {gfx::BlendMode::NORMAL, 0xFFFFFFFF, 0x80FFFFFF, 0xFFA0A0A0},
      {gfx::BlendMode::OVERLAY, 0xFFFFFFFF, 0x80FFFFFF, 0xFFA0A0A0},
      {gfx::BlendMode::ADD, 0xFF404040, 0xFFFFFFFF, 0xFF808080},
      {gfx::BlendMode::MULTIPLY, 0xFF808080, 0xFFFFFFFF, 0xFF202020},
      {gfx::BlendMode::NORMAL, 0x80FF0000, 0xFFFFFFFF, 0xFFA02020},  // straight alpha texel
  };
  auto renderer = backend::SdlRenderer::software();
  for (const auto& c : cases) {
    auto graphic = std::make_shared<gfx::Graphic>("t", gfx::Bitmap(2, 2, c.texel));
    renderer->beginFrame(0xFF000000);
    renderer->fillRect(gfx::Rect{0, 0, 64, 64}, 0xFF404040, gfx::BlendMode::NORMAL);
    const auto q = quad(0, 0, 64, 64, c.tint);
    renderer->drawQuads(*graphic, q, c.blend, true);
    renderer->endFrame();
    expectNear(renderer->readPixels().getPixel32(32, 32), c.expected,
               "blend " + std::to_string(static_cast<int>(c.blend)));
  }
}

TEST(SdlRenderer, FillsCoverWhenOpaqueAndBlendOtherwise) {
  struct Case {
    gfx::BlendMode blend;
    std::uint32_t fill, expected;  // over 0xFF404040
  } cases[] = {
      {gfx::BlendMode::NORMAL, 0xFF102030, 0xFF102030},
      {gfx::BlendMode::OVERLAY, 0xFF102030, 0xFF102030},
      {gfx::BlendMode::NORMAL, 0x80FFFFFF, 0xFFA0A0A0},
      {gfx::BlendMode::ADD, 0xFF404040, 0xFF808080},
      {gfx::BlendMode::MULTIPLY, 0xFF808080, 0xFF202020},
  };
  auto renderer = backend::SdlRenderer::software();
  for (const auto& c : cases) {
    renderer->beginFrame(0xFF404040);
    renderer->fillRect(gfx::Rect{0, 0, 64, 64}, c.fill, c.blend);
    renderer->endFrame();
    expectNear(renderer->readPixels().getPixel32(32, 32), c.expected,
               "blend " + std::to_string(static_cast<int>(c.blend)) + " fill " + std::to_string(c.fill));
  }
}

// A sprite zoomed far in: a quad 100000 pixels across, turned by `degrees`
// about its top-left corner (mirrored: the texture runs right to left),
// showing a 2048×2048 texture of four colours, one per quarter, so that one
// texel is about 50 pixels. The point (400, 300) shows the quad at `along`
// and `down`, fractions of its size from that corner.
struct ZoomedQuad {
  static constexpr double kSize = 100000, kTexel = kSize / 2048;
  double along, down, degrees;
  bool mirrored = false;

  std::array<gfx::Vertex, 4> corners() const {
    const auto corner = [&](double a, double d, float u, float v) {
      a = (a - along) * kSize;
      d = (d - down) * kSize;
      return gfx::Vertex{static_cast<float>(400 + a * cos() - d * sin()),
                         static_cast<float>(300 + a * sin() + d * cos()), 255, 255, 255, 255,
                         mirrored ? 1 - u : u, v};
    };
    return {corner(0, 0, 0, 0), corner(1, 0, 1, 0), corner(1, 1, 1, 1), corner(0, 1, 0, 1)};
  }
  /// The quarter's colour at the pixel, black off the quad; none near an edge
  /// of the quad, where rasterisation rules tip pixels either way, or near a
  /// seam: SDL's software renderer rounds texture coordinates to whole texels
  /// and stretches a triangle's texels by one, so a magnified texel's edges
  /// land only to within a couple of texels.
  std::optional<std::uint32_t> colourAt(int x, int y) const {
    const double dx = x + 0.5 - 400, dy = y + 0.5 - 300;
    const double a = along * kSize + dx * cos() + dy * sin();
    const double d = down * kSize - dx * sin() + dy * cos();
    const auto unsure = [](double p) {
      return std::min(std::abs(p), std::abs(p - kSize)) < 1.5 || std::abs(p - kSize / 2) < 2.5 * kTexel;
    };
    if (unsure(a) || unsure(d)) return std::nullopt;
    if (a < 0 || a > kSize || d < 0 || d > kSize) return 0xFF000000u;
    const bool right = (a > kSize / 2) != mirrored, bottom = d > kSize / 2;
    const std::uint32_t quarters[] = {0xFFFF0000, 0xFF00FF00, 0xFF0000FF, 0xFFFFFF00};
    return quarters[(right ? 1 : 0) + (bottom ? 2 : 0)];
  }

 private:
  double cos() const { return std::cos(degrees * std::numbers::pi / 180); }
  double sin() const { return std::sin(degrees * std::numbers::pi / 180); }
};

TEST(SdlRenderer, AQuadFarLargerThanTheClipDrawsItsVisiblePart) {
  // Handed to SDL whole, this is 40 GB of pixels for one quad, and past
  // SDL's fixed-point range when turned, where SDL draws nothing.
  const ZoomedQuad cases[] = {
      {0.5, 0.5, 0},        // the seams cross the clip
      {0.5, 0.5, 0, true},  // the same, mirrored
      {0.5, 0.5, 30},       // turned
      {0, 0, 0},            // its corner inside the clip
      {0, 0, 30},           // turned, its corner inside the clip
  };
  gfx::Bitmap texels(2048, 2048);
  for (int y = 0; y < 2048; ++y) {
    for (int x = 0; x < 2048; ++x) {
      const std::uint32_t quarters[] = {0xFFFF0000, 0xFF00FF00, 0xFF0000FF, 0xFFFFFF00};
      texels.setPixel32(x, y, quarters[(x / 1024) + 2 * (y / 1024)]);
    }
  }
  auto graphic = std::make_shared<gfx::Graphic>("four", texels);
  auto renderer = backend::SdlRenderer::software();
  const gfx::Rect clip{100, 100, 600, 400};
  for (const ZoomedQuad& c : cases) {
    const std::string name = "at " + std::to_string(c.along) + ", " + std::to_string(c.down) +
                             " turned " + std::to_string(c.degrees) + (c.mirrored ? " mirrored" : "");
    renderer->beginFrame(0xFF000000);
    renderer->setClip(clip);
    const auto q = c.corners();
    renderer->drawQuads(*graphic, q, gfx::BlendMode::NORMAL, false);
    renderer->endFrame();
    const WrongPixels wrong = wrongPixels(renderer->readPixels(), [&](int x, int y) {
      const bool inClip = x >= clip.x && x < clip.right() && y >= clip.y && y < clip.bottom();
      return inClip ? c.colourAt(x, y) : 0xFF000000u;
    });
    EXPECT_EQ(wrong.count, 0) << name << ": first wrong pixel " << wrong.first;
  }
}

// A screen-aligned quad from (x0, y0) to (x1, y1); x0 > x1 mirrors it, the
// way a flipped sprite's corners come.
struct AlignedImage {
  std::string name;
  int width, height;
  float x0, y0, x1, y1;

  std::array<gfx::Vertex, 4> corners(std::uint32_t argb) const { return quad(x0, y0, x1, y1, argb); }
};

TEST(SdlRenderer, ScreenAlignedImagesOfAnySizeShowNoSeam) {
  // However a large quad is broken up for SDL's software renderer, every
  // pixel row and column inside it shows the (uniform) image: no seam where
  // two parts meet.
  const AlignedImage cases[] = {
      {"full screen", 1280, 720, 0, 0, 1280, 720},
      {"full screen from a larger image", 2560, 1440, 0, 0, 1280, 720},
      {"full screen, mirrored", 1280, 720, 1280, 0, 0, 720},
      {"stage piece scaled and scrolled", 2048, 1024, 100.4f, 37.7f, 100.4f + 2048 * 0.55f, 37.7f + 1024 * 0.6f},
      {"stage piece partly off screen", 2048, 1024, -220.3f, -130.6f, -220.3f + 2048 * 0.7f, -130.6f + 1024 * 0.8f},
      {"stage piece far past the screen", 2048, 1024, -900.5f, -350.25f, -900.5f + 2048 * 1.7f,
       -350.25f + 1024 * 1.4f},
      {"stage piece mirrored, partly off screen", 2048, 1024, 1200.6f, 20.2f, 1200.6f - 2048 * 0.9f,
       20.2f + 1024 * 0.65f},
  };
  auto renderer = backend::SdlRenderer::software();
  for (const AlignedImage& c : cases) {
    auto graphic = std::make_shared<gfx::Graphic>(c.name, gfx::Bitmap(c.width, c.height, 0xFFFFFFFF));
    renderer->beginFrame(0xFF000000);
    renderer->drawQuads(*graphic, c.corners(0xFFFFFFFF), gfx::BlendMode::NORMAL, false);
    renderer->endFrame();
    const float left = std::min(c.x0, c.x1), right = std::max(c.x0, c.x1);
    // A pixel whose centre lies a pixel inside the quad shows the image, one
    // a pixel outside shows the background; the edges themselves may round
    // either way.
    const auto inside = [](double centre, double from, double to) { return centre > from + 1 && centre < to - 1; };
    const auto outside = [](double centre, double from, double to) { return centre < from - 1 || centre > to + 1; };
    const WrongPixels wrong = wrongPixels(renderer->readPixels(), [&](int x, int y) -> std::optional<std::uint32_t> {
      const double cx = x + 0.5, cy = y + 0.5;
      if (inside(cx, left, right) && inside(cy, c.y0, c.y1)) return 0xFFFFFFFF;
      if (outside(cx, left, right) || outside(cy, c.y0, c.y1)) return 0xFF000000;
      return std::nullopt;
    });
    EXPECT_EQ(wrong.count, 0) << c.name << ": first wrong pixel " << wrong.first;
  }
}

TEST(SdlRenderer, AScreenAlignedImageShowsEachTexelWhereItLands) {
  // A checkerboard of single texels: a texel lost or shown twice at a cut
  // between pieces shifts every texel after it.
  const AlignedImage cases[] = {
      {"one texel a pixel", 1280, 720, 0, 0, 1280, 720},
      {"two pixels a texel", 640, 360, 0, 0, 1280, 720},
      {"two pixels a texel, from a whole pixel off screen", 640, 360, -64, -32, 1216, 688},
  };
  auto renderer = backend::SdlRenderer::software();
  for (const AlignedImage& c : cases) {
    gfx::Bitmap checker(c.width, c.height);
    for (int y = 0; y < c.height; ++y) {
      for (int x = 0; x < c.width; ++x) checker.setPixel32(x, y, (x + y) % 2 ? 0xFFFF0000 : 0xFF0000FF);
    }
    auto graphic = std::make_shared<gfx::Graphic>(c.name, checker);
    renderer->beginFrame(0xFF000000);
    renderer->drawQuads(*graphic, c.corners(0xFFFFFFFF), gfx::BlendMode::NORMAL, false);
    renderer->endFrame();
    const int scale = static_cast<int>(c.x1 - c.x0) / c.width;
    const WrongPixels wrong = wrongPixels(renderer->readPixels(), [&](int x, int y) -> std::optional<std::uint32_t> {
      const int u = (x - static_cast<int>(c.x0)) / scale, v = (y - static_cast<int>(c.y0)) / scale;
      return u < c.width && v < c.height ? checker.getPixel32(u, v) : 0xFF000000;
    });
    EXPECT_EQ(wrong.count, 0) << c.name << ": first wrong pixel " << wrong.first;
  }
}

// A frame's orientation: mirrored inside its box the way a flipped sprite's
// corners come (right to left, bottom to top), then turned a number of
// quarters clockwise.
struct Orientation {
  bool flipX = false, flipY = false;
  int quarters = 0;

  std::string name() const {
    return std::string(flipX ? "flipX " : "") + (flipY ? "flipY " : "") + "turned " +
           std::to_string(quarters * 90);
  }
};

std::vector<Orientation> everyOrientation() {
  std::vector<Orientation> all;
  for (int quarters = 0; quarters < 4; ++quarters) {
    for (bool flipY : {false, true}) {
      for (bool flipX : {false, true}) all.push_back({flipX, flipY, quarters});
    }
  }
  return all;
}

// The image mirrored and turned as `o` asks, worked out on its pixels.
gfx::Bitmap oriented(const gfx::Bitmap& image, const Orientation& o) {
  gfx::Bitmap result(image.width(), image.height());
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      result.setPixel32(o.flipX ? image.width() - 1 - x : x, o.flipY ? image.height() - 1 - y : y,
                        image.getPixel32(x, y));
    }
  }
  for (int turn = 0; turn < o.quarters; ++turn) {
    // A quarter clockwise: the left column becomes the top row.
    gfx::Bitmap turned(result.height(), result.width());
    for (int y = 0; y < turned.height(); ++y) {
      for (int x = 0; x < turned.width(); ++x) turned.setPixel32(x, y, result.getPixel32(y, result.height() - 1 - x));
    }
    result = turned;
  }
  return result;
}

// The corners of a whole `width` × `height` texture drawn `scale` pixels a
// texel, oriented as `o` asks, the turned box's top-left corner at (left, top).
std::array<gfx::Vertex, 4> orientedQuad(int width, int height, int scale, const Orientation& o, double left,
                                        double top, std::uint32_t argb = 0xFFFFFFFF) {
  auto corners = quad(0, 0, static_cast<float>(width), static_cast<float>(height), argb);
  double lowest[2] = {INFINITY, INFINITY};
  std::array<double, 2> at[4];
  for (int i = 0; i < 4; ++i) {
    double x = o.flipX ? width - corners[i].x : corners[i].x, y = o.flipY ? height - corners[i].y : corners[i].y;
    x *= scale;
    y *= scale;
    for (int turn = 0; turn < o.quarters; ++turn) std::tie(x, y) = std::pair{-y, x};
    at[i] = {x, y};
    lowest[0] = std::min(lowest[0], x);
    lowest[1] = std::min(lowest[1], y);
  }
  for (int i = 0; i < 4; ++i) {
    corners[i].x = static_cast<float>(at[i][0] - lowest[0] + left);
    corners[i].y = static_cast<float>(at[i][1] - lowest[1] + top);
  }
  return corners;
}

// A 6×4 image whose texels all differ: the column in red, the row in green.
gfx::Bitmap numberedTexels() {
  gfx::Bitmap texels(6, 4);
  for (int y = 0; y < 4; ++y) {
    for (int x = 0; x < 6; ++x) texels.setPixel32(x, y, 0xFF000080u | (x * 40u + 20) << 16 | (y * 60u + 20) << 8);
  }
  return texels;
}

// What `image` shows drawn `scale` pixels a texel from (left, top) on a
// background, with no blending.
std::uint32_t shownAt(const gfx::Bitmap& image, int scale, int left, int top, int x, int y, std::uint32_t background) {
  const int u = x - left, v = y - top;
  if (u < 0 || v < 0 || u >= image.width() * scale || v >= image.height() * scale) return background;
  return image.getPixel32(u / scale, v / scale);
}

TEST(SdlRenderer, MirroredAndTurnedFramesShowEveryTexelOnceAtAnyScale) {
  // SDL's software geometry read a frame mirrored on one axis a texel short
  // (columns 4 3 2 2 1 0), and a turned one scrambled.
  const gfx::Bitmap texels = numberedTexels();
  auto graphic = std::make_shared<gfx::Graphic>("numbered", texels);
  auto renderer = backend::SdlRenderer::software();
  constexpr int kLeft = 100, kTop = 60;
  for (int scale : {1, 50}) {
    for (const Orientation& o : everyOrientation()) {
      renderer->beginFrame(0xFF000000);
      renderer->drawQuads(*graphic, orientedQuad(6, 4, scale, o, kLeft, kTop), gfx::BlendMode::NORMAL, false);
      renderer->endFrame();
      const gfx::Bitmap want = oriented(texels, o);
      const WrongPixels wrong = wrongPixels(renderer->readPixels(), [&](int x, int y) {
        return shownAt(want, scale, kLeft, kTop, x, y, 0xFF000000);
      });
      EXPECT_EQ(wrong.count, 0) << o.name() << " at scale " << scale << ": first wrong pixel " << wrong.first;
    }
  }
}

TEST(SdlRenderer, MirroredAndTurnedFramesKeepTheirTintBlendSamplingAndClip) {
  // Oriented, a frame shows the very pixels it shows unoriented, moved; and
  // the clip rect cuts it as it cuts anything.
  gfx::Bitmap texels = numberedTexels();
  for (int x = 0; x < 6; x += 2) texels.setPixel32(x, 1, texels.getPixel32(x, 1) & 0x60FFFFFF);
  auto graphic = std::make_shared<gfx::Graphic>("numbered, partly see-through", texels);
  const struct Style {
    std::string name;
    gfx::BlendMode blend;
    std::uint32_t tint;
    bool smooth;
  } styles[] = {
      {"tinted, half see-through", gfx::BlendMode::NORMAL, 0x80FF9040, false},
      {"added", gfx::BlendMode::ADD, 0xC0FFFFFF, false},
      {"multiplied", gfx::BlendMode::MULTIPLY, 0xFFA0FF60, false},
      {"smooth", gfx::BlendMode::NORMAL, 0xE0FFFFFF, true},
  };
  constexpr int kScale = 7, kLeft = 40, kTop = 30;
  constexpr std::uint32_t kBackground = 0xFF406080;
  const gfx::Rect clip{kLeft + 10, kTop + 5, 24, 18};
  auto renderer = backend::SdlRenderer::software();
  const auto draw = [&](const Style& style, const Orientation& o, bool clipped) {
    renderer->beginFrame(0xFF000000);
    renderer->fillRect(gfx::Rect{0, 0, 200, 200}, kBackground, gfx::BlendMode::NORMAL);
    if (clipped) renderer->setClip(clip);
    renderer->drawQuads(*graphic, orientedQuad(6, 4, kScale, o, kLeft, kTop, style.tint), style.blend, style.smooth);
    renderer->endFrame();
    return renderer->readPixels();
  };
  for (const Style& style : styles) {
    const gfx::Bitmap plainFrame = draw(style, {}, false);
    gfx::Bitmap plain(6 * kScale, 4 * kScale);
    for (int y = 0; y < plain.height(); ++y) {
      for (int x = 0; x < plain.width(); ++x) plain.setPixel32(x, y, plainFrame.getPixel32(kLeft + x, kTop + y));
    }
    for (const Orientation& o : everyOrientation()) {
      const gfx::Bitmap want = oriented(plain, o);
      const auto inClip = [&](int x, int y) { return x >= clip.x && x < clip.right() && y >= clip.y && y < clip.bottom(); };
      for (bool clipped : {false, true}) {
        const WrongPixels wrong = wrongPixels(draw(style, o, clipped), [&](int x, int y) {
          if (clipped && !inClip(x, y)) return x < 200 && y < 200 ? kBackground : 0xFF000000;
          return x < 200 && y < 200 ? shownAt(want, 1, kLeft, kTop, x, y, kBackground) : 0xFF000000;
        });
        EXPECT_EQ(wrong.count, 0) << style.name << ", " << o.name() << (clipped ? ", clipped" : "")
                                  << ": first wrong pixel " << wrong.first;
      }
    }
  }
}

TEST(SdlRenderer, TheSoftwareRendererHoldsImagesUpToTheBitmapsLargestSide) {
  // SDL sets no largest texture for its software renderer.
  EXPECT_EQ(backend::SdlRenderer::software()->largestTexture(), gfx::Bitmap::kLargestSide);
}

TEST(SdlRenderer, EmptyClipHidesEverythingAndTexturesMayOutliveTheRenderer) {
  auto graphic = std::make_shared<gfx::Graphic>("w", gfx::Bitmap(2, 2, 0xFFFFFFFF));
  {
    auto renderer = backend::SdlRenderer::software();
    renderer->beginFrame(0xFF000000);
    renderer->setClip(gfx::Rect{10, 10, 0, 0});
    renderer->fillRect(gfx::Rect{0, 0, 100, 100}, 0xFFFFFFFF, gfx::BlendMode::NORMAL);
    const auto q = quad(0, 0, 100, 100, 0xFFFFFFFF);
    renderer->drawQuads(*graphic, q, gfx::BlendMode::NORMAL, false);
    renderer->endFrame();
    expectNear(renderer->readPixels().getPixel32(50, 50), 0xFF000000, "under an empty clip");
    ASSERT_NE(graphic->textureFor(*renderer), nullptr);
  }
  graphic.reset();  // the texture's renderer is gone; nothing must be freed twice
}

}  // namespace

namespace {

TEST(SdlRenderer, WindowIsLetterboxedToTheLogicalSize) {
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
  // Twice as wide as the game's shape: bars left and right.
  SDL_Window* window = SDL_CreateWindow("test", 0, 0, 720, 180, SDL_WINDOW_HIDDEN);
  ASSERT_NE(window, nullptr) << SDL_GetError();
  {
    auto renderer = backend::SdlRenderer::forWindow(window);
    auto white = std::make_shared<gfx::Graphic>("w", gfx::Bitmap(2, 2, 0xFFFFFFFF));
    renderer->beginFrame(0xFF000000);
    const auto q = quad(0, 0, 1280, 720, 0xFFFF0000);
    renderer->drawQuads(*white, q, gfx::BlendMode::NORMAL, false);
    const gfx::Bitmap shown = renderer->readPixels();
    renderer->endFrame();
    ASSERT_EQ(shown.width(), 720);
    ASSERT_EQ(shown.height(), 180);
    // The 1280×720 frame shows as 320×180 in the middle.
    expectNear(shown.getPixel32(360, 90), 0xFFFF0000, "game area");
    EXPECT_EQ(shown.getPixel32(10, 90) & 0xFFFFFF, 0u) << "left bar";
    EXPECT_EQ(shown.getPixel32(710, 90) & 0xFFFFFF, 0u) << "right bar";
  }
  SDL_DestroyWindow(window);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace
