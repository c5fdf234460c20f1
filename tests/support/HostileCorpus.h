#pragma once
// Damaged copies of good files and names that try to leave a folder, made in
// the test from the shipped files, the same on every run.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace testsupport {

struct Damaged {
  std::string name;
  std::string bytes;
};

/// The whole file, or "" when it cannot be read.
inline std::string readBytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

/// `count` bytes from a fixed seed.
inline std::string randomBytes(std::size_t count, unsigned seed = 16) {
  std::mt19937 engine(seed);
  std::string bytes(count, '\0');
  for (char& byte : bytes) byte = static_cast<char>(engine() & 0xFF);
  return bytes;
}

/// What a file of any kind suffers: nothing, half of it, its first bytes
/// only, its head followed by noise, noise of its length, NUL bytes, and
/// one line of a megabyte.
inline std::vector<Damaged> damagedCopies(const std::string& good) {
  const std::size_t head = std::min<std::size_t>(good.size(), 64);
  return {
      {"zero bytes", ""},
      {"truncated to half", good.substr(0, good.size() / 2)},
      {"truncated to 12 bytes", good.substr(0, 12)},
      {"head then random bytes", good.substr(0, head) + randomBytes(good.size() - head)},
      {"random bytes", randomBytes(good.size())},
      {"NUL bytes", std::string(4096, '\0')},
      {"one very long line", std::string(1 << 20, 'A')},
  };
}

/// Names a chart, a script or a typed text may give where an asset or save
/// name is expected: none of them may lead outside the folder it is for.
inline std::vector<std::string> hostileNames() {
  return {"..",
          "../../../../../../etc/passwd",
          "/etc/passwd",
          "a/../../manifest/default",
          std::string("nul\0../../etc/passwd", 20),
          std::string(300, 'n'),
          "\xff\xfe\xc0\xaf",
          "%2e%2e/%2e%2e/x",
          "back\\..\\..\\slash",
          ""};
}

/// The CRC of PNG chunks (reflected, 0xEDB88320).
inline std::uint32_t pngCrc(std::string_view bytes) {
  std::uint32_t crc = 0xFFFFFFFF;
  for (unsigned char byte : bytes) {
    crc ^= byte;
    for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
  }
  return ~crc;
}

inline void appendBigEndian(std::string& out, std::uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8) out += static_cast<char>((value >> shift) & 0xFF);
}

/// A PNG signature and a well-formed IHDR declaring width × height RGBA,
/// then an IDAT of noise: a decoder that trusts the header allocates
/// width × height × 4 bytes.
inline std::string pngDeclaring(std::uint32_t width, std::uint32_t height) {
  std::string png = "\x89PNG\r\n\x1a\n";
  std::string chunk = "IHDR";
  appendBigEndian(chunk, width);
  appendBigEndian(chunk, height);
  chunk += std::string("\x08\x06\x00\x00\x00", 5);
  appendBigEndian(png, 13);
  png += chunk;
  appendBigEndian(png, pngCrc(chunk));
  const std::string data = "IDAT" + randomBytes(256);
  appendBigEndian(png, 256);
  png += data;
  appendBigEndian(png, pngCrc(data));
  return png;
}

/// The CRC of Ogg pages (direct, 0x04C11DB7, over the page with its CRC
/// field zeroed).
inline std::uint32_t oggCrc(std::string_view page) {
  std::uint32_t crc = 0;
  for (unsigned char byte : page) {
    crc ^= static_cast<std::uint32_t>(byte) << 24;
    for (int bit = 0; bit < 8; ++bit) crc = (crc << 1) ^ (0x04C11DB7u & (0u - (crc >> 31)));
  }
  return crc;
}

/// A copy of an Ogg Vorbis file whose identification header (in its first
/// page) says `channels` channels at `rate` Hz, its checksum made good
/// again, so only the decoder's own checks can refuse it.
inline std::string oggDeclaring(std::string ogg, unsigned char channels, std::uint32_t rate) {
  if (ogg.size() < 58) return ogg;
  const std::size_t segments = static_cast<unsigned char>(ogg[26]);
  const std::size_t packet = 27 + segments;  // "\x01vorbis", version, channels, rate
  std::size_t pageLength = packet;
  for (std::size_t i = 0; i < segments; ++i) pageLength += static_cast<unsigned char>(ogg[27 + i]);
  ogg[packet + 11] = static_cast<char>(channels);
  for (int i = 0; i < 4; ++i) ogg[packet + 12 + i] = static_cast<char>((rate >> (8 * i)) & 0xFF);
  for (int i = 0; i < 4; ++i) ogg[22 + i] = 0;
  const std::uint32_t crc = oggCrc(std::string_view(ogg).substr(0, pageLength));
  for (int i = 0; i < 4; ++i) ogg[22 + i] = static_cast<char>((crc >> (8 * i)) & 0xFF);
  return ogg;
}

/// `open` `depth` times, then `close` as often.
inline std::string nested(std::string_view open, std::string_view close, int depth) {
  std::string text;
  text.reserve((open.size() + close.size()) * static_cast<std::size_t>(depth));
  for (int i = 0; i < depth; ++i) text += open;
  for (int i = 0; i < depth; ++i) text += close;
  return text;
}

}  // namespace testsupport
