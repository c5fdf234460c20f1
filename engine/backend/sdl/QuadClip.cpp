#include "backend/sdl/QuadClip.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace backend {

namespace {

std::uint8_t lerpChannel(std::uint8_t from, std::uint8_t to, float t) {
  return static_cast<std::uint8_t>(std::lround(static_cast<float>(from) + (static_cast<float>(to) - from) * t));
}

/// One of the rect's edges: keeps the side where the coordinate (x or y) is
/// at least (or at most) `limit`.
struct Edge {
  float gfx::Vertex::*coordinate;
  float limit;
  bool keepAbove;

  bool inside(const gfx::Vertex& v) const {
    return keepAbove ? v.*coordinate >= limit : v.*coordinate <= limit;
  }
  /// Where the segment from `a` (on one side) to `b` (on the other) meets the
  /// edge; its coordinate is set to the limit exactly, so that the next edges
  /// see it on the line and not a rounding error off it.
  gfx::Vertex crossing(const gfx::Vertex& a, const gfx::Vertex& b) const {
    gfx::Vertex v = lerpVertex(a, b, (limit - a.*coordinate) / (b.*coordinate - a.*coordinate));
    v.*coordinate = limit;
    return v;
  }
};

/// Sutherland–Hodgman against one edge: the part of `in` on the kept side.
void clipAgainst(const Edge& edge, const ClippedPolygon& in, ClippedPolygon& out) {
  out.count = 0;
  // Exact arithmetic keeps a convex polygon within the corner budget; the
  // guard only stops rounding on a degenerate sliver from writing past it.
  const auto emit = [&out](const gfx::Vertex& v) {
    if (out.count < ClippedPolygon::kMaxCorners) out.corners[out.count++] = v;
  };
  for (std::size_t i = 0; i < in.count; ++i) {
    const gfx::Vertex& previous = in.corners[(i + in.count - 1) % in.count];
    const gfx::Vertex& current = in.corners[i];
    const bool previousInside = edge.inside(previous);
    if (edge.inside(current)) {
      if (!previousInside) emit(edge.crossing(previous, current));
      emit(current);
    } else if (previousInside) {
      emit(edge.crossing(previous, current));
    }
  }
}

/// Both edge vectors of the quad's texture rect run along the texture's axes.
bool alongTextureAxes(double du1, double dv1, double du3, double dv3) {
  return (dv1 == 0 && du3 == 0) || (du1 == 0 && dv3 == 0);
}

std::uint8_t channelAt(const std::array<gfx::Vertex, 4>& corners, std::uint8_t gfx::Vertex::*channel,
                       double s, double t) {
  const double value = corners[0].*channel + s * (corners[1].*channel - corners[0].*channel) +
                       t * (corners[3].*channel - corners[0].*channel);
  return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0, 255.0)));
}

/// Where an edge of a quad is cut into pieces: fractions 0 = at[0] < ... <
/// at[n] = 1 of the way along it. When the texture runs along the quad's
/// edges and this edge spans at least a texel per piece, the inner cuts fall
/// on whole texels of the texture axis it runs along, and `texture` holds
/// that axis's exact coordinate at each.
struct EdgeCuts {
  std::vector<float> at;
  std::vector<float> texture;
  float gfx::Vertex::*axis = &gfx::Vertex::u;

  EdgeCuts(const gfx::Vertex& from, const gfx::Vertex& to, int width, int height, int pieces,
           bool textureAlongEdges) {
    const double du = (to.u - from.u) * width, dv = (to.v - from.v) * height;
    const bool alongU = std::abs(du) >= std::abs(dv);
    axis = alongU ? &gfx::Vertex::u : &gfx::Vertex::v;
    const double size = alongU ? width : height;
    const double start = from.*axis * size, run = alongU ? du : dv;
    at.push_back(0);
    for (int i = 1; i < pieces; ++i) {
      const double even = static_cast<double>(i) / pieces;
      if (!textureAlongEdges || std::abs(run) < pieces) {
        at.push_back(static_cast<float>(even));
        continue;
      }
      // At least a texel apart, so the rounded cuts stay in order.
      const double texel = std::round(start + run * even);
      at.push_back(static_cast<float>((texel - start) / run));
      texture.push_back(static_cast<float>(texel / size));
    }
    at.push_back(1);
  }

  /// Sets the cut's exact texture coordinate on a corner made there.
  void snap(std::size_t cut, gfx::Vertex& corner) const {
    if (cut > 0 && cut <= texture.size()) corner.*axis = texture[cut - 1];
  }
};

/// The point a fraction `f` of the way from `a` to `b`, `a` and `b` exactly
/// at the ends.
gfx::Vertex along(const gfx::Vertex& a, const gfx::Vertex& b, float f) {
  return f == 0 ? a : f == 1 ? b : lerpVertex(a, b, f);
}

}  // namespace

double largestSoftwareTriangle(int textureWidth, int textureHeight) {
  // Doubled area in half pixels = 4 × in pixels; a colour channel reaches 255.
  const double largestFactor = std::max({textureWidth, textureHeight, 255});
  return std::ldexp(1.0, 31) / 4 / largestFactor / 2;
}

double largestDoubledTriangle(std::span<const gfx::Vertex, 4> q) {
  const auto doubled = [](const gfx::Vertex& a, const gfx::Vertex& b, const gfx::Vertex& c) {
    return std::abs((static_cast<double>(b.x) - a.x) * (static_cast<double>(c.y) - a.y) -
                    (static_cast<double>(b.y) - a.y) * (static_cast<double>(c.x) - a.x));
  };
  return std::max(doubled(q[0], q[1], q[2]), doubled(q[0], q[2], q[3]));
}

int piecesPerSide(double doubledArea, double largestTriangle) {
  if (!(doubledArea > largestTriangle)) return 1;
  return static_cast<int>(std::ceil(std::sqrt(doubledArea / largestTriangle)));
}

void appendInPieces(std::span<const gfx::Vertex, 4> quad, int textureWidth, int textureHeight,
                    double largestTriangle, std::vector<gfx::Vertex>& out) {
  const double doubledArea = largestDoubledTriangle(quad);
  if (!(doubledArea > largestTriangle)) {
    out.insert(out.end(), quad.begin(), quad.end());
    return;
  }
  // Cuts moved onto whole texels make a piece up to twice as long each way.
  const int pieces = piecesPerSide(4 * doubledArea, largestTriangle);
  const double du1 = (quad[1].u - quad[0].u) * textureWidth, dv1 = (quad[1].v - quad[0].v) * textureHeight;
  const double du3 = (quad[3].u - quad[0].u) * textureWidth, dv3 = (quad[3].v - quad[0].v) * textureHeight;
  const bool textureAlongEdges = alongTextureAxes(du1, dv1, du3, dv3);
  const EdgeCuts across(quad[0], quad[1], textureWidth, textureHeight, pieces, textureAlongEdges);
  const EdgeCuts down(quad[0], quad[3], textureWidth, textureHeight, pieces, textureAlongEdges);
  // A parallelogram's attributes are affine in (s, t): each corner is the
  // whole quad's there.
  const auto corner = [&](std::size_t i, std::size_t j) {
    gfx::Vertex v = along(along(quad[0], quad[1], across.at[i]), along(quad[3], quad[2], across.at[i]),
                          down.at[j]);
    across.snap(i, v);
    down.snap(j, v);
    return v;
  };
  for (std::size_t j = 0; j + 1 < down.at.size(); ++j) {
    for (std::size_t i = 0; i + 1 < across.at.size(); ++i) {
      out.insert(out.end(), {corner(i, j), corner(i + 1, j), corner(i + 1, j + 1), corner(i, j + 1)});
    }
  }
}

std::optional<std::array<gfx::Vertex, 4>> wholeTexelCover(std::span<const gfx::Vertex, 4> quad,
                                                          const ClippedPolygon& piece,
                                                          int textureWidth, int textureHeight) {
  if (piece.count == 0 || textureWidth <= 0 || textureHeight <= 0) return std::nullopt;
  const std::array<gfx::Vertex, 4> q{quad[0], quad[1], quad[2], quad[3]};
  // The quad as an affine map from (s, t) in [0, 1]² along its edges from
  // corner 0; texture coordinates in texels.
  const double width = textureWidth, height = textureHeight;
  const double u0 = q[0].u * width, v0 = q[0].v * height;
  const double du1 = q[1].u * width - u0, dv1 = q[1].v * height - v0;
  const double du3 = q[3].u * width - u0, dv3 = q[3].v * height - v0;
  const double det = du1 * dv3 - dv1 * du3;
  if (!alongTextureAxes(du1, dv1, du3, dv3) || det == 0 || !std::isfinite(det)) return std::nullopt;

  // The piece's texels, rounded out to whole ones, but no further than the
  // quad's own texture rect.
  const auto [pieceU0, pieceU1] = std::minmax_element(
      piece.corners.begin(), piece.corners.begin() + static_cast<std::ptrdiff_t>(piece.count),
      [](const gfx::Vertex& a, const gfx::Vertex& b) { return a.u < b.u; });
  const auto [pieceV0, pieceV1] = std::minmax_element(
      piece.corners.begin(), piece.corners.begin() + static_cast<std::ptrdiff_t>(piece.count),
      [](const gfx::Vertex& a, const gfx::Vertex& b) { return a.v < b.v; });
  const double left = std::max(std::floor(pieceU0->u * width), std::min(u0, u0 + du1 + du3));
  const double right = std::min(std::ceil(pieceU1->u * width), std::max(u0, u0 + du1 + du3));
  const double top = std::max(std::floor(pieceV0->v * height), std::min(v0, v0 + dv1 + dv3));
  const double bottom = std::min(std::ceil(pieceV1->v * height), std::max(v0, v0 + dv1 + dv3));

  const auto corner = [&](double u, double v) {
    const double s = ((u - u0) * dv3 - (v - v0) * du3) / det;
    const double t = (du1 * (v - v0) - dv1 * (u - u0)) / det;
    return gfx::Vertex{static_cast<float>(q[0].x + s * (q[1].x - q[0].x) + t * (q[3].x - q[0].x)),
                       static_cast<float>(q[0].y + s * (q[1].y - q[0].y) + t * (q[3].y - q[0].y)),
                       channelAt(q, &gfx::Vertex::r, s, t),
                       channelAt(q, &gfx::Vertex::g, s, t),
                       channelAt(q, &gfx::Vertex::b, s, t),
                       channelAt(q, &gfx::Vertex::a, s, t),
                       static_cast<float>(u / width),
                       static_cast<float>(v / height)};
  };
  return std::array<gfx::Vertex, 4>{corner(left, top), corner(right, top), corner(right, bottom),
                                    corner(left, bottom)};
}

gfx::Vertex lerpVertex(const gfx::Vertex& from, const gfx::Vertex& to, float t) {
  return gfx::Vertex{from.x + (to.x - from.x) * t,
                     from.y + (to.y - from.y) * t,
                     lerpChannel(from.r, to.r, t),
                     lerpChannel(from.g, to.g, t),
                     lerpChannel(from.b, to.b, t),
                     lerpChannel(from.a, to.a, t),
                     from.u + (to.u - from.u) * t,
                     from.v + (to.v - from.v) * t};
}

ClippedPolygon clipQuad(std::span<const gfx::Vertex, 4> quad, const gfx::Rect& bounds) {
  const Edge edges[] = {
      {&gfx::Vertex::x, static_cast<float>(bounds.x), true},
      {&gfx::Vertex::x, static_cast<float>(bounds.right()), false},
      {&gfx::Vertex::y, static_cast<float>(bounds.y), true},
      {&gfx::Vertex::y, static_cast<float>(bounds.bottom()), false},
  };
  ClippedPolygon polygon;
  for (const gfx::Vertex& corner : quad) polygon.corners[polygon.count++] = corner;
  ClippedPolygon scratch;
  for (const Edge& edge : edges) {
    clipAgainst(edge, polygon, scratch);
    polygon = scratch;
  }
  // Fewer than three corners left cover no area.
  if (polygon.count < 3) polygon.count = 0;
  return polygon;
}

}  // namespace backend
