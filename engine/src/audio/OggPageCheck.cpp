/*
 * Walks a whole sound file page by page and returns a description of the first damage it meets, or
 * nothing. Each page must fit in the bytes left, begin with the capture pattern and match its
 * stored checksum; its segment table then tells where the next page begins. After the last page,
 * the end-of-stream flag decides whether the file is complete.
 */
#include "audio/OggPageCheck.h"

#include <array>
#include <cstdint>

namespace audio {
namespace {

constexpr std::size_t kHeaderBytes = 27;
constexpr unsigned char kEndOfStream = 0x04;

// The Ogg checksum: CRC-32 with polynomial 0x04c11db7, unreflected, from 0.
const std::array<std::uint32_t, 256>& crcTable() {
  static const auto table = [] {
    std::array<std::uint32_t, 256> t{};
    for (std::uint32_t i = 0; i < 256; ++i) {
      // Entry i is what the byte i leaves after eight shifts from the top of the register, so
      // pageCrc can take a byte at a time.
      std::uint32_t r = i << 24;
      for (int bit = 0; bit < 8; ++bit) r = (r & 0x80000000u) != 0 ? (r << 1) ^ 0x04c11db7u : r << 1;
      t[i] = r;
    }
    return t;
  }();
  return table;
}

std::uint32_t pageCrc(const unsigned char* page, std::size_t length) {
  const auto& table = crcTable();
  std::uint32_t crc = 0;
  for (std::size_t i = 0; i < length; ++i) {
    const unsigned char byte = (i >= 22 && i < 26) ? 0 : page[i];  // the checksum field counts as zero
    // The top byte of the running value, combined with the next byte, picks the table entry; the
    // mask keeps the index within 0 to 255.
    crc = (crc << 8) ^ table[((crc >> 24) ^ byte) & 0xFF];
  }
  return crc;
}

std::uint32_t storedCrc(const unsigned char* page) {
  return static_cast<std::uint32_t>(page[22]) | static_cast<std::uint32_t>(page[23]) << 8 |
         static_cast<std::uint32_t>(page[24]) << 16 | static_cast<std::uint32_t>(page[25]) << 24;
}

bool isCapture(const unsigned char* at) { return at[0] == 'O' && at[1] == 'g' && at[2] == 'g' && at[3] == 'S'; }

std::string where(std::size_t page, std::size_t offset) {
  return "page " + std::to_string(page) + " at byte " + std::to_string(offset);
}

}  // namespace

std::optional<std::string> findOggDamage(const SoundBuffer::Bytes& bytes) {
  const std::size_t size = bytes.size();
  std::size_t at = 0;
  std::size_t page = 0;
  bool ended = false;
  while (at < size) {
    // The segment count at offset 26 is read only once 27 bytes are known to remain. Leftovers
    // shorter than a header are therefore reported as truncated, whatever they contain.
    if (size - at < kHeaderBytes || size - at < kHeaderBytes + bytes[at + 26]) {
      return "truncated inside the header of " + where(page, at);
    }
    if (!isCapture(&bytes[at])) {
      return page == 0 ? "no Ogg page at the start" : "damaged data at byte " + std::to_string(at);
    }
    const std::size_t segments = bytes[at + 26];
    std::size_t length = kHeaderBytes + segments;
    // Each table entry adds 0 to 255 body bytes: two segments of 255 and 10 make a page of 27 + 2
    // + 265 = 294 bytes.
    for (std::size_t s = 0; s < segments; ++s) length += bytes[at + kHeaderBytes + s];
    if (length > size - at) {
      return "truncated: " + where(page, at) + " needs " + std::to_string(length - (size - at)) + " more bytes";
    }
    if (pageCrc(&bytes[at], length) != storedCrc(&bytes[at])) return "damaged data in " + where(page, at);
    // Overwritten on every page, so only the last page's flag counts in the end.
    ended = (bytes[at + 5] & kEndOfStream) != 0;
    at += length;
    ++page;
  }
  // Empty input has no pages and passes as undamaged.
  if (page > 0 && !ended) return "truncated: it ends without its final page";
  return std::nullopt;
}

}  // namespace audio
