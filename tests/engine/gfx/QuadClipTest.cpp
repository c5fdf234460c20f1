#include "backend/sdl/QuadClip.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

struct Point {
  double x, y;
};

// The parallelogram with corners p0, p0 + e1, p0 + e1 + e3, p0 + e3; texture
// coordinates run 0..1 along each side and every channel varies across it,
// so that each attribute is an affine function of position.
std::array<gfx::Vertex, 4> parallelogram(Point p0, Point e1, Point e3) {
  const auto at = [&](double s, double t, std::uint8_t r, std::uint8_t b, std::uint8_t a) {
    return gfx::Vertex{static_cast<float>(p0.x + s * e1.x + t * e3.x),
                       static_cast<float>(p0.y + s * e1.y + t * e3.y),
                       r, 100, b, a, static_cast<float>(s), static_cast<float>(t)};
  };
  return {at(0, 0, 0, 0, 255), at(1, 0, 200, 0, 155), at(1, 1, 250, 100, 55), at(0, 1, 50, 100, 155)};
}

double area(std::span<const gfx::Vertex> polygon) {
  double twice = 0;
  for (std::size_t i = 0; i < polygon.size(); ++i) {
    const gfx::Vertex& a = polygon[i];
    const gfx::Vertex& b = polygon[(i + 1) % polygon.size()];
    twice += static_cast<double>(a.x) * b.y - static_cast<double>(b.x) * a.y;
  }
  return std::abs(twice) / 2;
}

// What the whole quad shows at the corner's position: its (s, t) within the
// parallelogram, and the channels there.
void expectAttributesOfTheQuadAt(const std::array<gfx::Vertex, 4>& quad, const gfx::Vertex& corner,
                                 const std::string& what) {
  const double e1x = quad[1].x - quad[0].x, e1y = quad[1].y - quad[0].y;
  const double e3x = quad[3].x - quad[0].x, e3y = quad[3].y - quad[0].y;
  const double dx = corner.x - quad[0].x, dy = corner.y - quad[0].y;
  const double det = e1x * e3y - e1y * e3x;
  const double s = (dx * e3y - dy * e3x) / det;
  const double t = (e1x * dy - e1y * dx) / det;
  EXPECT_NEAR(corner.u, s, 1e-3) << what;
  EXPECT_NEAR(corner.v, t, 1e-3) << what;
  const auto channel = [&](std::uint8_t gfx::Vertex::*c) {
    return quad[0].*c + s * (quad[1].*c - quad[0].*c) + t * (quad[3].*c - quad[0].*c);
  };
  EXPECT_NEAR(corner.r, channel(&gfx::Vertex::r), 1.0) << what;
  EXPECT_NEAR(corner.g, channel(&gfx::Vertex::g), 1.0) << what;
  EXPECT_NEAR(corner.b, channel(&gfx::Vertex::b), 1.0) << what;
  EXPECT_NEAR(corner.a, channel(&gfx::Vertex::a), 1.0) << what;
}

TEST(QuadClip, KeepsThePartInsideWithTheAttributesTheWholeQuadHasThere) {
  const gfx::Rect bounds{0, 0, 100, 100};
  struct Case {
    std::string name;
    std::array<gfx::Vertex, 4> quad;
    std::size_t corners;
    double area;
  } cases[] = {
      {"inside", parallelogram({10, 10}, {40, 0}, {0, 40}), 4, 1600},
      {"across the right edge", parallelogram({50, 10}, {100, 0}, {0, 40}), 4, 2000},
      {"over a corner", parallelogram({50, 50}, {100, 0}, {0, 100}), 4, 2500},
      {"flipped, covering it all", parallelogram({1e5, -1e5}, {-2e5, 0}, {0, 2e5}), 4, 10000},
      // A diamond of radius 80 about the centre cuts off the rect's corners.
      {"rotated, every edge crossed", parallelogram({50, -30}, {80, 80}, {-80, 80}), 8, 9200},
      {"rotated, one corner poking in", parallelogram({-60, -30}, {80, 80}, {-80, 80}), 3, 400},
      {"outside", parallelogram({200, 200}, {100, 0}, {0, 100}), 0, 0},
      // Its bounding box overlaps the rect; the quad itself misses it.
      {"rotated, outside past a corner", parallelogram({-60, -140}, {80, 80}, {-80, 80}), 0, 0},
  };
  for (const Case& c : cases) {
    const backend::ClippedPolygon piece = backend::clipQuad(c.quad, bounds);
    ASSERT_EQ(piece.count, c.corners) << c.name;
    EXPECT_NEAR(area(piece.view()), c.area, 1e-2 * std::max(1.0, c.area)) << c.name;
    for (const gfx::Vertex& corner : piece.view()) {
      EXPECT_TRUE(corner.x >= 0 && corner.x <= 100 && corner.y >= 0 && corner.y <= 100) << c.name;
      expectAttributesOfTheQuadAt(c.quad, corner, c.name);
    }
  }
}

TEST(QuadClip, AQuadInsideIsReturnedAsItIs) {
  const auto quad = parallelogram({10, 20}, {30, 5}, {-5, 30});
  const backend::ClippedPolygon piece = backend::clipQuad(quad, gfx::Rect{0, 0, 100, 100});
  ASSERT_EQ(piece.count, 4u);
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(piece.corners[i].x, quad[i].x);
    EXPECT_EQ(piece.corners[i].y, quad[i].y);
    EXPECT_EQ(piece.corners[i].u, quad[i].u);
    EXPECT_EQ(piece.corners[i].r, quad[i].r);
    EXPECT_EQ(piece.corners[i].a, quad[i].a);
  }
}

}  // namespace

namespace {

// A quad over (0, 0)-(400, 400) showing texture coordinates u0..u1 on both
// axes (u0 > u1 mirrors it both ways) of a 4×4 texture: texels of 100 pixels at 0..1.
std::array<gfx::Vertex, 4> zoomed(float u0, float u1) {
  return {gfx::Vertex{0, 0, 255, 255, 255, 255, u0, u0}, gfx::Vertex{400, 0, 255, 255, 255, 255, u1, u0},
          gfx::Vertex{400, 400, 255, 255, 255, 255, u1, u1},
          gfx::Vertex{0, 400, 255, 255, 255, 255, u0, u1}};
}

TEST(QuadClip, WholeTexelCoverRoundsTheVisiblePartOutToWholeTexelsWithinTheQuad) {
  struct Case {
    std::string name;
    std::array<gfx::Vertex, 4> quad;
    gfx::Rect clip;
    // The cover's first and third corners, on screen and in the texture.
    float x0, y0, x2, y2, u0, v0, u2, v2;
  } cases[] = {
      {"inside one texel", zoomed(0, 1), {150, 150, 20, 20}, 100, 100, 200, 200, 0.25f, 0.25f, 0.5f, 0.5f},
      {"across a seam", zoomed(0, 1), {190, 150, 20, 20}, 100, 100, 300, 200, 0.25f, 0.25f, 0.75f, 0.5f},
      {"mirrored", zoomed(1, 0), {150, 150, 20, 20}, 200, 200, 100, 100, 0.5f, 0.5f, 0.75f, 0.75f},
      // The quad's own texture rect starts inside texel 0: no further than that.
      {"at the quad's edge", zoomed(0.1f, 0.9f), {0, 0, 20, 20}, 0, 0, 75, 75, 0.1f, 0.1f, 0.25f, 0.25f},
  };
  for (const Case& c : cases) {
    const auto cover = backend::wholeTexelCover(c.quad, backend::clipQuad(c.quad, c.clip), 4, 4);
    ASSERT_TRUE(cover) << c.name;
    const gfx::Vertex& first = (*cover)[0];
    const gfx::Vertex& third = (*cover)[2];
    EXPECT_NEAR(first.x, c.x0, 1e-3) << c.name;
    EXPECT_NEAR(first.y, c.y0, 1e-3) << c.name;
    EXPECT_NEAR(third.x, c.x2, 1e-3) << c.name;
    EXPECT_NEAR(third.y, c.y2, 1e-3) << c.name;
    EXPECT_FLOAT_EQ(first.u, c.u0) << c.name;
    EXPECT_FLOAT_EQ(first.v, c.v0) << c.name;
    EXPECT_FLOAT_EQ(third.u, c.u2) << c.name;
    EXPECT_FLOAT_EQ(third.v, c.v2) << c.name;
  }
}

TEST(QuadClip, WholeTexelCoverNeedsTextureCoordinatesAlongTheTextureAxes) {
  // The texture turned within the quad: a rect of whole texels is no part of it.
  auto skewed = zoomed(0, 1);
  skewed[1].v = 0.5f;
  skewed[2].v = 1.5f;
  const gfx::Rect clip{150, 150, 20, 20};
  EXPECT_FALSE(backend::wholeTexelCover(skewed, backend::clipQuad(skewed, clip), 4, 4));
  EXPECT_FALSE(backend::wholeTexelCover(zoomed(0, 1), backend::ClippedPolygon{}, 4, 4)) << "nothing to cover";
}

}  // namespace

namespace {

TEST(QuadClip, ALargeQuadGoesInPiecesSmallEnoughForTheSoftwareRendererCutOnWholeTexels) {
  // SDL's software renderer wraps its integers past 2^31 / 4 / 2048 pixels² of
  // doubled triangle area for a 2048-texel texture; half that is the limit.
  const double largest = backend::largestSoftwareTriangle(2048, 1024);
  EXPECT_EQ(largest, 131072);
  EXPECT_EQ(backend::largestSoftwareTriangle(16, 16), std::ldexp(1.0, 31) / 4 / 255 / 2) << "colour channels";

  struct Case {
    std::string name;
    std::array<gfx::Vertex, 4> quad;
  } cases[] = {
      // A whole 2048x1024 sheet stored turned, shown 768 wide and 1536 tall:
      // the texture's long side runs down.
      {"turned", parallelogram({81.6, 300}, {0, 1536}, {768, 0})},
      {"turned by an angle", parallelogram({-200, -100}, {700, 400}, {-600, 1050})},
  };
  for (const Case& c : cases) {
    std::vector<gfx::Vertex> pieces;
    backend::appendInPieces(c.quad, 2048, 1024, largest, pieces);
    ASSERT_GT(pieces.size(), 4u) << c.name;
    ASSERT_EQ(pieces.size() % 4, 0u) << c.name;
    double total = 0;
    for (std::size_t first = 0; first < pieces.size(); first += 4) {
      const std::span<const gfx::Vertex, 4> piece(pieces.data() + first, 4);
      EXPECT_LE(backend::largestDoubledTriangle(piece), largest) << c.name;
      total += area(piece);
      for (const gfx::Vertex& corner : piece) {
        expectAttributesOfTheQuadAt(c.quad, corner, c.name);
        // A cut inside the quad falls on whole texels of the axis it crosses.
        if (corner.u > 0 && corner.u < 1) {
          EXPECT_EQ(corner.u * 2048, std::round(corner.u * 2048)) << c.name;
        }
        if (corner.v > 0 && corner.v < 1) {
          EXPECT_EQ(corner.v * 1024, std::round(corner.v * 1024)) << c.name;
        }
      }
    }
    EXPECT_NEAR(total, area(c.quad), 1e-3 * area(c.quad)) << c.name << ": the pieces cover the quad once";
  }

  const auto small = parallelogram({10, 10}, {300, 0}, {0, 200});
  std::vector<gfx::Vertex> asItIs;
  backend::appendInPieces(small, 2048, 1024, largest, asItIs);
  ASSERT_EQ(asItIs.size(), 4u);
  EXPECT_EQ(asItIs[2].x, small[2].x);
  EXPECT_EQ(asItIs[2].v, small[2].v);
}

}  // namespace
