#include "backend/sdl/RectCopy.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace {

constexpr std::uint8_t kOpaque = 255;

gfx::Vertex corner(float x, float y, float u, float v) { return {x, y, kOpaque, kOpaque, kOpaque, kOpaque, u, v}; }

// From (x0, y0) showing (u0, v0) to (x1, y1) showing (u1, v1), corners
// clockwise from the first.
std::array<gfx::Vertex, 4> rect(float x0, float y0, float x1, float y1, float u0, float v0, float u1, float v1) {
  return {corner(x0, y0, u0, v0), corner(x1, y0, u1, v0), corner(x1, y1, u1, v1), corner(x0, y1, u0, v1)};
}

// The texture of a screen-aligned quad stored turned (an atlas frame the
// packer turned): u runs down the screen, v across.
std::array<gfx::Vertex, 4> turnedTexture(float x0, float y0, float x1, float y1, float u0, float v0, float u1,
                                         float v1) {
  return {corner(x0, y0, u0, v0), corner(x1, y0, u0, v1), corner(x1, y1, u1, v1), corner(x0, y1, u1, v0)};
}

TEST(RectCopy, AScreenAlignedQuadBecomesWholePixelsAndTexels) {
  struct Case {
    std::string name;
    std::array<gfx::Vertex, 4> quad;
    backend::WholeRect target, source;
    bool mirroredU = false, mirroredV = false, turned = false;
  } cases[] = {
      {"whole pixels", rect(0, 0, 1280, 720, 0, 0, 1, 1), {0, 0, 1280, 720}, {0, 0, 64, 32}},
      // Centres 10.5 .. 20.5 lie inside 10.2 .. 20.7, and -3.5 (on the edge)
      // .. 2.5 inside -3.5 .. 3.49; texel edges round to the nearest texel.
      {"edges between pixels", rect(10.2f, -3.5f, 20.7f, 3.49f, 0.6f / 64 * 40, 0, 1, 0.8f),
       {10, -4, 21, 3}, {24, 0, 64, 26}},
      // A sprite given the other way round (scaled by -1 both ways) is the
      // same copy.
      {"corners from the bottom right", rect(100, 50, 0, 0, 1, 1, 0, 0), {0, 0, 100, 50}, {0, 0, 64, 32}},
      {"inside one texel", rect(0, 0, 300, 300, 0.25f / 64, 0.5f / 32, 0.75f / 64, 0.75f / 32),
       {0, 0, 300, 300}, {0, 0, 1, 1}},
      {"narrower than a pixel", rect(5.6f, 0, 6.4f, 10, 0, 0, 1, 1), {6, 0, 6, 10}, {0, 0, 64, 32}},
      // A flipped sprite: its corners run right to left over the texture.
      {"mirrored", rect(100, 0, 0, 50, 0, 0, 1, 1), {0, 0, 100, 50}, {0, 0, 64, 32}, true},
      {"mirrored upside down", rect(0, 50, 100, 0, 0, 0, 1, 1), {0, 0, 100, 50}, {0, 0, 64, 32}, false, true},
      {"a part, mirrored both ways", rect(20.4f, 10, 0, 0, 0.25f, 0.5f, 0.75f, 1), {0, 0, 20, 10}, {16, 16, 48, 32},
       true, true},
      // Turned a quarter clockwise, SDL's copy runs u down and v leftwards.
      {"texture turned", turnedTexture(0, 0, 100, 50, 0, 0, 1, 1), {0, 0, 100, 50}, {0, 0, 64, 32}, false, true,
       true},
      {"texture turned the other way", turnedTexture(0, 0, 100, 50, 1, 1, 0, 0), {0, 0, 100, 50}, {0, 0, 64, 32},
       true, false, true},
      {"a part of a turned texture, mirrored", turnedTexture(50, 0, 0, 100, 0.5f, 0, 1, 0.25f), {0, 0, 50, 100},
       {32, 0, 64, 8}, false, false, true},
  };
  for (const Case& c : cases) {
    const auto copy = backend::asRectCopy(c.quad, 64, 32);
    ASSERT_TRUE(copy) << c.name;
    const auto expectRect = [&](const backend::WholeRect& got, const backend::WholeRect& want, const char* what) {
      EXPECT_EQ(got.left, want.left) << c.name << ": " << what;
      EXPECT_EQ(got.top, want.top) << c.name << ": " << what;
      EXPECT_EQ(got.right, want.right) << c.name << ": " << what;
      EXPECT_EQ(got.bottom, want.bottom) << c.name << ": " << what;
    };
    expectRect(copy->target, c.target, "target");
    expectRect(copy->source, c.source, "source");
    EXPECT_EQ(copy->mirroredU, c.mirroredU) << c.name;
    EXPECT_EQ(copy->mirroredV, c.mirroredV) << c.name;
    EXPECT_EQ(copy->turned, c.turned) << c.name;
  }
  // Corners in the other order around it (down first).
  auto downFirst = rect(0, 0, 100, 50, 0, 0, 1, 1);
  std::swap(downFirst[1], downFirst[3]);
  EXPECT_TRUE(backend::asRectCopy(downFirst, 64, 32));
}

TEST(RectCopy, AnythingButACopyIsNone) {
  auto skewed = rect(0, 0, 100, 50, 0, 0, 1, 1);
  skewed[1].x += 0.5f;
  auto shaded = rect(0, 0, 100, 50, 0, 0, 1, 1);
  shaded[2].a = 0;
  auto stretchedTexture = rect(0, 0, 100, 50, 0, 0, 1, 1);  // a corner's texel out of line
  stretchedTexture[1].v = 0.5f;
  const struct {
    std::string name;
    std::array<gfx::Vertex, 4> quad;
  } cases[] = {
      {"skewed", skewed},
      {"texture out of line", stretchedTexture},
      {"corners of two colours", shaded},
      {"no width", rect(10, 0, 10, 50, 0, 0, 1, 1)},
      {"no texture height", rect(0, 0, 100, 50, 0, 0.5f, 1, 0.5f)},
      {"past the texture", rect(0, 0, 100, 50, 0, 0, 2, 1)},
      {"turned past the texture", turnedTexture(0, 0, 100, 50, 0, 0, 1, 2)},
  };
  for (const auto& c : cases) EXPECT_FALSE(backend::asRectCopy(c.quad, 64, 32)) << c.name;
}

}  // namespace
