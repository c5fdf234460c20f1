#include "backend/sdl/SdlRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "backend/sdl/QuadClip.h"
#include "backend/sdl/RectCopy.h"
#include "backend/sdl/SdlTexture.h"
#include "gfx/Graphic.h"
#include "rt/Error.h"
#include "rt/Trace.h"

namespace backend {

namespace {

// Batches go to SDL as they are: positions, colours and texture coordinates
// are read in place through strides.
static_assert(sizeof(SDL_Color) == 4);
static_assert(offsetof(gfx::Vertex, r) + 4 == offsetof(gfx::Vertex, u));

// The format of the software target and of every texture: converting on
// upload keeps the per-pixel path of a draw free of conversions.
constexpr Uint32 kPixelFormat = SDL_PIXELFORMAT_ARGB8888;

SDL_BlendMode sdlBlend(gfx::BlendMode blend) {
  switch (blend) {
    case gfx::BlendMode::ADD:
    case gfx::BlendMode::SCREEN:
      return SDL_BLENDMODE_ADD;
    case gfx::BlendMode::MULTIPLY:
      return SDL_BLENDMODE_MUL;
    case gfx::BlendMode::NORMAL:
    case gfx::BlendMode::OVERLAY:
      break;
  }
  return SDL_BLENDMODE_BLEND;
}

// How far past the clip rect a quad may reach and still go to SDL whole:
// sprites partly off screen are common and cost SDL little; beyond this, the
// quad is cut to the clip rect first.
constexpr double kFarOutside = 256;

const gfx::Rect kWholeTarget{0, 0, gfx::Renderer::kWidth, gfx::Renderer::kHeight};

bool isSoftware(SDL_Renderer* renderer) {
  SDL_RendererInfo info;
  return SDL_GetRendererInfo(renderer, &info) != 0 || (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

int largestTextureOf(SDL_Renderer* renderer) {
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(renderer, &info) != 0) return gfx::Bitmap::kLargestSide;
  int largest = gfx::Bitmap::kLargestSide;
  for (int side : {info.max_texture_width, info.max_texture_height}) {
    if (side > 0) largest = std::min(largest, side);
  }
  return largest;
}

void setDrawColor(SDL_Renderer* renderer, std::uint32_t argb) {
  SDL_SetRenderDrawColor(renderer, static_cast<Uint8>(argb >> 16), static_cast<Uint8>(argb >> 8),
                         static_cast<Uint8>(argb), static_cast<Uint8>(argb >> 24));
}

/// The copy through SDL's turned copy, which turns the rect about its
/// top-left corner: by a quarter, the rect from the target's top-right
/// corner, as tall as the target is wide, covers the target. A plain copy
/// goes turned half round and mirrored both ways, which shows it as it is.
void copyTurned(SDL_Renderer* renderer, SDL_Texture* texture, const RectCopy& copy, const SDL_Rect& source,
                const SDL_Rect& target) {
  const bool halfTurn = copy.plain();
  const auto flip = static_cast<SDL_RendererFlip>((copy.mirroredU || halfTurn ? SDL_FLIP_HORIZONTAL : 0) |
                                                  (copy.mirroredV || halfTurn ? SDL_FLIP_VERTICAL : 0));
  SDL_Rect unturned = target;
  double degrees = 0;
  if (copy.turned) {
    unturned = {target.x + target.w, target.y, target.h, target.w};
    degrees = 90;
  } else if (halfTurn) {
    unturned = {target.x + target.w, target.y + target.h, target.w, target.h};
    degrees = 180;
  }
  const SDL_Point corner{0, 0};
  SDL_RenderCopyEx(renderer, texture, &source, &unturned, degrees, &corner, flip);
}

}  // namespace

std::unique_ptr<SdlRenderer> SdlRenderer::forWindow(SDL_Window* window) {
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
  if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  if (!renderer) throw rt::Error(std::string("cannot create a renderer: ") + SDL_GetError());
  SDL_RenderSetLogicalSize(renderer, kWidth, kHeight);
  return std::unique_ptr<SdlRenderer>(new SdlRenderer(renderer, nullptr));
}

std::unique_ptr<SdlRenderer> SdlRenderer::software() {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, kPixelFormat);
  if (!surface) throw rt::Error(std::string("cannot create a render surface: ") + SDL_GetError());
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
  if (!renderer) {
    SDL_FreeSurface(surface);
    throw rt::Error(std::string("cannot create a software renderer: ") + SDL_GetError());
  }
  return std::unique_ptr<SdlRenderer>(new SdlRenderer(renderer, surface));
}

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, SDL_Surface* surface)
    : renderer_(renderer),
      surface_(surface),
      software_(isSoftware(renderer)),
      largestTexture_(largestTextureOf(renderer)),
      alive_(std::make_shared<bool>(true)),
      clipBounds_(kWholeTarget) {}

SdlRenderer::~SdlRenderer() {
  batchTexture_.reset();
  alive_.reset();
  SDL_DestroyRenderer(renderer_);
  if (surface_) SDL_FreeSurface(surface_);
}

void SdlRenderer::beginFrame(std::uint32_t clearArgb) {
  batch_.clear();
  batchTexture_.reset();
  clippedAway_ = false;
  clipBounds_ = kWholeTarget;
  SDL_RenderSetClipRect(renderer_, nullptr);
  setDrawColor(renderer_, clearArgb);
  SDL_RenderClear(renderer_);
}

void SdlRenderer::setClip(const std::optional<gfx::Rect>& clip) {
  flush();
  if (!clip) {
    clippedAway_ = false;
    clipBounds_ = kWholeTarget;
    SDL_RenderSetClipRect(renderer_, nullptr);
    return;
  }
  const int left = static_cast<int>(std::lround(clip->x));
  const int top = static_cast<int>(std::lround(clip->y));
  const SDL_Rect rect{left, top, static_cast<int>(std::lround(clip->right())) - left,
                      static_cast<int>(std::lround(clip->bottom())) - top};
  // SDL takes an empty clip rect as no clipping at all; here it hides all.
  clippedAway_ = rect.w <= 0 || rect.h <= 0;
  if (!clippedAway_) SDL_RenderSetClipRect(renderer_, &rect);
  clipBounds_ = gfx::Rect{static_cast<double>(rect.x), static_cast<double>(rect.y),
                          static_cast<double>(rect.w), static_cast<double>(rect.h)};
}

void SdlRenderer::fillRect(const gfx::Rect& rect, std::uint32_t argb, gfx::BlendMode blend) {
  flush();
  if (clippedAway_) return;
  // An opaque colour blended covers what is below exactly as a copy does, and
  // the software renderer copies a full-screen fill several times faster.
  SDL_BlendMode mode = sdlBlend(blend);
  if (mode == SDL_BLENDMODE_BLEND && (argb >> 24) == 0xFF) mode = SDL_BLENDMODE_NONE;
  SDL_SetRenderDrawBlendMode(renderer_, mode);
  setDrawColor(renderer_, argb);
  const SDL_FRect area{static_cast<float>(rect.x), static_cast<float>(rect.y),
                       static_cast<float>(rect.width), static_cast<float>(rect.height)};
  SDL_RenderFillRectF(renderer_, &area);
}

void SdlRenderer::drawQuads(gfx::Graphic& graphic, std::span<const gfx::Vertex> vertices,
                            gfx::BlendMode blend, bool smooth) {
  const std::size_t count = vertices.size() / 4 * 4;
  if (clippedAway_ || count == 0) return;
  std::shared_ptr<gfx::Texture> texture = graphic.textureFor(*this);
  if (!texture) return;
  if (texture != batchTexture_ || blend != batchBlend_ || smooth != batchSmooth_) {
    flush();
    batchTexture_ = std::move(texture);
    batchBlend_ = blend;
    batchSmooth_ = smooth;
  }
  // Quads that stay near the clip rect go to the batch as they are, in runs;
  // only the rare quad that reaches far past it is cut first.
  // On the software renderer, whose geometry misplaces the edges of a rect
  // and mirrors or turns its texels wrongly, a quad that is a rect copy goes
  // as one; any other quad too large for its integers goes in pieces. A GPU
  // draws all of them exactly as geometry, where they stay in the batch.
  const int width = batchTexture_->width(), height = batchTexture_->height();
  const double largestTriangle = software_ ? largestSoftwareTriangle(width, height) : INFINITY;
  std::size_t runStart = 0;
  for (std::size_t first = 0; first < count; first += 4) {
    const std::span<const gfx::Vertex, 4> quad(vertices.data() + first, 4);
    const bool far = reachesFarOutsideClip(quad);
    const std::optional<RectCopy> copy =
        software_ && !far ? asRectCopy(quad, width, height) : std::nullopt;
    if (!far && !copy && largestDoubledTriangle(quad) <= largestTriangle) continue;
    batch_.insert(batch_.end(), vertices.begin() + static_cast<std::ptrdiff_t>(runStart),
                  vertices.begin() + static_cast<std::ptrdiff_t>(first));
    if (far) {
      appendClipped(quad, largestTriangle);
    } else if (copy) {
      drawCopy(*copy, quad[0]);
    } else {
      appendInPieces(quad, width, height, largestTriangle, batch_);
    }
    runStart = first + 4;
  }
  batch_.insert(batch_.end(), vertices.begin() + static_cast<std::ptrdiff_t>(runStart),
                vertices.begin() + static_cast<std::ptrdiff_t>(count));
}

bool SdlRenderer::reachesFarOutsideClip(std::span<const gfx::Vertex, 4> quad) const {
  // A NaN corner counts as far outside: a quad of NaN corners is cut to nothing.
  for (const gfx::Vertex& corner : quad) {
    const bool closeBy = corner.x >= clipBounds_.x - kFarOutside &&
                         corner.x <= clipBounds_.right() + kFarOutside &&
                         corner.y >= clipBounds_.y - kFarOutside &&
                         corner.y <= clipBounds_.bottom() + kFarOutside;
    if (!closeBy) return true;
  }
  return false;
}

void SdlRenderer::appendClipped(std::span<const gfx::Vertex, 4> quad, double largestTriangle) {
  // Whole texels, unless one texel alone reaches far past the clip: then the
  // cut stays at the clip rect, where a renderer that rounds to whole texels
  // may move a seam between two texels by up to a texel.
  const ClippedPolygon piece = clipQuad(quad, clipBounds_);
  if (piece.count == 0) return;
  const int width = batchTexture_->width(), height = batchTexture_->height();
  const auto cover = wholeTexelCover(quad, piece, width, height);
  if (cover && !reachesFarOutsideClip(*cover)) {
    if (const auto copy = software_ ? asRectCopy(*cover, width, height) : std::nullopt) {
      drawCopy(*copy, quad[0]);
    } else {
      appendInPieces(*cover, width, height, largestTriangle, batch_);
    }
    return;
  }
  // Cut to cells of the clip rect small enough that no triangle of a fan
  // (at most half its cell) is too large for the software renderer.
  const int cells = piecesPerSide(clipBounds_.width * clipBounds_.height, largestTriangle);
  const double cellWidth = clipBounds_.width / cells, cellHeight = clipBounds_.height / cells;
  for (int row = 0; row < cells; ++row) {
    for (int column = 0; column < cells; ++column) {
      const double left = clipBounds_.x + column * cellWidth, top = clipBounds_.y + row * cellHeight;
      // Cells meet exactly: each one's far edge is the next one's near edge.
      const double right = column + 1 == cells ? clipBounds_.right() : left + cellWidth;
      const double bottom = row + 1 == cells ? clipBounds_.bottom() : top + cellHeight;
      appendFan(cells == 1 ? piece : clipQuad(quad, gfx::Rect{left, top, right - left, bottom - top}));
    }
  }
}

void SdlRenderer::appendFan(ClippedPolygon piece) {
  if (piece.count == 0) return;
  // The piece goes as a triangle fan from its first corner, two triangles per
  // batch quad (corners 0, k, k+1, k+2), so the batch keeps one index
  // pattern; an odd count gets a corner in the middle of one edge.
  if (piece.count % 2 == 1) {
    for (std::size_t i = piece.count; i > 2; --i) piece.corners[i] = piece.corners[i - 1];
    piece.corners[2] = lerpVertex(piece.corners[1], piece.corners[3], 0.5f);
    ++piece.count;
  }
  for (std::size_t k = 1; k + 2 < piece.count; k += 2) {
    batch_.insert(batch_.end(), {piece.corners[0], piece.corners[k], piece.corners[k + 1],
                                 piece.corners[k + 2]});
  }
}

void SdlRenderer::drawCopy(const RectCopy& copy, const gfx::Vertex& colour) {
  // What the batch holds lies below the copy.
  flush();
  if (copy.target.empty()) return;
  SDL_Texture* texture = static_cast<SdlTexture&>(*batchTexture_).sdlTexture();
  SDL_SetTextureBlendMode(texture, sdlBlend(batchBlend_));
  SDL_SetTextureScaleMode(texture, batchSmooth_ ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
  // SDL's triangles take their colour from the corners alone, so the
  // modulation left on the texture touches no later batch.
  SDL_SetTextureColorMod(texture, colour.r, colour.g, colour.b);
  SDL_SetTextureAlphaMod(texture, colour.a);
  const SDL_Rect source{copy.source.left, copy.source.top, copy.source.width(), copy.source.height()};
  const SDL_Rect target{copy.target.left, copy.target.top, copy.target.width(), copy.target.height()};
  // SDL's copy of a stretched rect that the clip rect cuts starts its source
  // at the whole texel nearest the cut, which moves what shows by up to a
  // texel; its turned copy stretches the whole rect and cuts only then.
  const bool stretched = source.w != target.w || source.h != target.h;
  const bool cut = copy.target.left < clipBounds_.x || copy.target.right > clipBounds_.right() ||
                   copy.target.top < clipBounds_.y || copy.target.bottom > clipBounds_.bottom();
  if (copy.plain() && !(stretched && cut)) {
    SDL_RenderCopy(renderer_, texture, &source, &target);
  } else {
    copyTurned(renderer_, texture, copy, source, target);
  }
}

void SdlRenderer::flush() {
  if (batch_.empty()) return;
  SDL_Texture* texture = static_cast<SdlTexture&>(*batchTexture_).sdlTexture();
  SDL_SetTextureBlendMode(texture, sdlBlend(batchBlend_));
  SDL_SetTextureScaleMode(texture, batchSmooth_ ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
  const std::size_t quads = batch_.size() / 4;
  growIndices(quads);
  const gfx::Vertex& first = batch_.front();
  constexpr int stride = sizeof(gfx::Vertex);
  SDL_RenderGeometryRaw(renderer_, texture, &first.x, stride,
                        reinterpret_cast<const SDL_Color*>(&first.r), stride, &first.u, stride,
                        static_cast<int>(batch_.size()), indices_.data(),
                        static_cast<int>(quads * 6), sizeof(int));
  batch_.clear();
}

void SdlRenderer::growIndices(std::size_t quads) {
  // Two triangles per quad: (0, 1, 2) and (0, 2, 3). The list only grows, so
  // a steady scene never allocates.
  for (std::size_t quad = indices_.size() / 6; quad < quads; ++quad) {
    const int base = static_cast<int>(quad * 4);
    indices_.insert(indices_.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
  }
}

void SdlRenderer::endFrame() {
  flush();
  batchTexture_.reset();
  if (surface_) {
    SDL_RenderFlush(renderer_);
  } else {
    SDL_RenderPresent(renderer_);
  }
}

gfx::Bitmap SdlRenderer::readPixels() {
  flush();
  SDL_RenderFlush(renderer_);
  if (surface_) {
    gfx::Bitmap pixels(surface_->w, surface_->h);
    SDL_LockSurface(surface_);
    SDL_ConvertPixels(surface_->w, surface_->h, surface_->format->format, surface_->pixels,
                      surface_->pitch, SDL_PIXELFORMAT_RGBA32, pixels.data(), pixels.pitch());
    SDL_UnlockSurface(surface_);
    return pixels;
  }
  // A window: its whole output, at the output's size (SDL reads only the
  // letterboxed game area; the bars stay transparent). The rect caps what
  // SDL writes at the buffer's size.
  int width = 0, height = 0;
  SDL_GetRendererOutputSize(renderer_, &width, &height);
  gfx::Bitmap pixels(width, height);
  const SDL_Rect all{0, 0, width, height};
  if (SDL_RenderReadPixels(renderer_, &all, SDL_PIXELFORMAT_RGBA32, pixels.data(), pixels.pitch()) != 0) {
    TRACE("cannot read the window's pixels: ", SDL_GetError());
    return {};
  }
  return pixels;
}

std::unique_ptr<gfx::Texture> SdlRenderer::createTexture(const gfx::Bitmap& pixels) {
  SDL_Texture* texture = SDL_CreateTexture(renderer_, kPixelFormat, SDL_TEXTUREACCESS_STREAMING,
                                           pixels.width(), pixels.height());
  if (!texture) {
    TRACE("cannot create a ", pixels.width(), "x", pixels.height(), " texture: ", SDL_GetError());
    return nullptr;
  }
  auto result = std::make_unique<SdlTexture>(texture, pixels.width(), pixels.height(), alive_);
  updateTexture(*result, pixels);
  return result;
}

void SdlRenderer::updateTexture(gfx::Texture& texture, const gfx::Bitmap& pixels) {
  if (batchTexture_.get() == &texture) flush();
  SDL_Texture* sdl = static_cast<SdlTexture&>(texture).sdlTexture();
  void* target = nullptr;
  int pitch = 0;
  if (SDL_LockTexture(sdl, nullptr, &target, &pitch) != 0) {
    TRACE("cannot upload a texture: ", SDL_GetError());
    return;
  }
  SDL_ConvertPixels(pixels.width(), pixels.height(), SDL_PIXELFORMAT_RGBA32, pixels.data(),
                    pixels.pitch(), kPixelFormat, target, pitch);
  SDL_UnlockTexture(sdl);
}

}  // namespace backend
