/*
 * Holds an image as R, G, B, A bytes in rows without gaps, while callers give colours as
 * 0xAARRGGBB numbers; store and getPixel32 convert between the two. loadPng and savePng use SDL
 * surfaces of the same byte order, so pixels need no reordering. A failed load or save is traced
 * and ends in an empty bitmap or false. Pixels outside the image read as 0, and writes there are
 * ignored.
 */
#include "gfx/Bitmap.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstring>
#include <optional>
#include <utility>

#include "rt/Trace.h"

namespace gfx {

namespace {

std::size_t byteCount(int width, int height) {
  // Widened before multiplying: 30000 x 30000 x 4 is 3.6 billion, more than a 32-bit int can hold.
  return static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
}

// Alpha moves from the top of the number to the last byte: 0x80FF0000 is stored as FF 00 00 80.
void store(std::uint8_t* pixel, std::uint32_t argb) {
  pixel[0] = static_cast<std::uint8_t>(argb >> 16);
  pixel[1] = static_cast<std::uint8_t>(argb >> 8);
  pixel[2] = static_cast<std::uint8_t>(argb);
  pixel[3] = static_cast<std::uint8_t>(argb >> 24);
}

/// The width and height a PNG's header claims (its first chunk, IHDR), or
/// nothing when the header is not there to read. The file is left at its
/// start.
std::optional<std::pair<std::uint32_t, std::uint32_t>> headerSize(SDL_RWops* file) {
  // 8 bytes of signature, then the chunk's length and type, then the sizes.
  std::uint8_t header[24];
  const bool read = SDL_RWread(file, header, sizeof header, 1) == 1;
  // Done even when the read failed, because the decoder needs the file from its start.
  SDL_RWseek(file, 0, RW_SEEK_SET);
  if (!read || std::memcmp(header + 12, "IHDR", 4) != 0) return std::nullopt;
  // PNG numbers have their high byte first: 00 00 01 00 is 256.
  const auto bigEndian = [](const std::uint8_t* p) {
    return std::uint32_t{p[0]} << 24 | std::uint32_t{p[1]} << 16 | std::uint32_t{p[2]} << 8 | p[3];
  };
  return std::pair{bigEndian(header + 16), bigEndian(header + 20)};
}

}  // namespace

Bitmap::Bitmap(int width, int height, std::uint32_t argb)
    : width_(std::max(width, 0)), height_(std::max(height, 0)), pixels_(byteCount(width_, height_)) {
  // The new bytes are already zero, which is transparent black.
  if (argb != 0) fill(argb);
}

// A PNG whose header cannot be read is not refused by the size test; it goes on to the decoder,
// which reports its own error. Each early return closes the file or has already done so.
Bitmap Bitmap::loadPng(const std::string& path, int largestSide) {
  SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb");
  if (!file) {
    TRACE("image ", path, ": cannot open (", SDL_GetError(), ")");
    return {};
  }
  if (!IMG_isPNG(file)) {
    SDL_RWclose(file);
    TRACE("image ", path, ": not a PNG file");
    return {};
  }
  // Decoded first, a small file claiming a huge size would take gigabytes.
  if (const auto size = headerSize(file);
      size && (size->first > static_cast<std::uint32_t>(largestSide) ||
               size->second > static_cast<std::uint32_t>(largestSide))) {
    SDL_RWclose(file);
    TRACE("image ", path, ": ", size->first, "x", size->second, " is larger than the largest image (",
          largestSide, "x", largestSide, ") the renderer can hold; not loaded");
    return {};
  }
  SDL_Surface* decoded = IMG_LoadPNG_RW(file);
  // Closed before the result is looked at, so success and failure share this one call.
  SDL_RWclose(file);
  if (!decoded) {
    TRACE("image ", path, ": cannot decode (", IMG_GetError(), ")");
    return {};
  }
  // RGBA32 names the order of the bytes in memory, so they come out as R, G, B, A whatever the
  // machine's endianness.
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(decoded);
  if (!rgba) {
    TRACE("image ", path, ": cannot convert to RGBA (", SDL_GetError(), ")");
    return {};
  }
  Bitmap result(rgba->w, rgba->h);
  SDL_LockSurface(rgba);
  for (int y = 0; y < rgba->h; ++y) {
    // Copied row by row because SDL may pad its rows: the source moves on by its own pitch, the
    // target by the bitmap's.
    std::memcpy(result.data() + static_cast<std::size_t>(y) * result.pitch(),
                static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::size_t>(y) * rgba->pitch,
                static_cast<std::size_t>(result.pitch()));
  }
  SDL_UnlockSurface(rgba);
  SDL_FreeSurface(rgba);
  return result;
}

bool Bitmap::savePng(const std::string& path) const {
  if (empty()) {
    TRACE("image ", path, ": cannot save an empty ", width_, "x", height_, " bitmap");
    return false;
  }
  // SDL only reads the pixels here; the surface borrows them.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
      const_cast<std::uint8_t*>(pixels_.data()), width_, height_, 32, pitch(), SDL_PIXELFORMAT_RGBA32);
  if (!surface) {
    TRACE("image ", path, ": cannot save (", SDL_GetError(), ")");
    return false;
  }
  const bool saved = IMG_SavePNG(surface, path.c_str()) == 0;
  // Frees the surface alone; the pixels still belong to this bitmap.
  SDL_FreeSurface(surface);
  if (!saved) TRACE("image ", path, ": cannot save (", IMG_GetError(), ")");
  return saved;
}

std::uint32_t Bitmap::getPixel32(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
  const std::uint8_t* p = pixels_.data() + (static_cast<std::size_t>(y) * width_ + x) * 4;
  return static_cast<std::uint32_t>(p[3]) << 24 | static_cast<std::uint32_t>(p[0]) << 16 |
         static_cast<std::uint32_t>(p[1]) << 8 | p[2];
}

void Bitmap::setPixel32(int x, int y, std::uint32_t argb) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  store(pixels_.data() + (static_cast<std::size_t>(y) * width_ + x) * 4, argb);
}

void Bitmap::fill(std::uint32_t argb) { fillRect(0, 0, width_, height_, argb); }

void Bitmap::fillRect(int x, int y, int width, int height, std::uint32_t argb) {
  const int left = std::max(x, 0);
  const int top = std::max(y, 0);
  // Added as long long so that a large x plus width cannot overflow. The right edge counts from
  // the unclipped x, so x = -3 with width 10 fills columns 0 to 6. A rectangle outside the image
  // leaves the loops empty.
  const int right = static_cast<int>(std::min<long long>(static_cast<long long>(x) + width, width_));
  const int bottom =
      static_cast<int>(std::min<long long>(static_cast<long long>(y) + height, height_));
  for (int row = top; row < bottom; ++row) {
    std::uint8_t* p = pixels_.data() + (static_cast<std::size_t>(row) * width_ + left) * 4;
    for (int column = left; column < right; ++column, p += 4) store(p, argb);
  }
}

}  // namespace gfx
