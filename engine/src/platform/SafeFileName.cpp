#include "platform/SafeFileName.h"

#include <cstdint>

namespace platform {

namespace {

// Most file systems take 255 bytes per name; this leaves room for the
// extensions and markers added after it (".json", ".tmp", ".bad.12").
constexpr std::size_t kMaxLength = 200;
constexpr std::size_t kKeptPrefix = 180;

const char kHex[] = "0123456789ABCDEF";

std::uint64_t fnv1a(std::string_view text) {
  std::uint64_t hash = 14695981039346656037ull;
  for (const char c : text) {
    hash ^= static_cast<unsigned char>(c);
    hash *= 1099511628211ull;
  }
  return hash;
}

// Where a long name may be cut: not inside a "%XX" escape nor inside a
// UTF-8 sequence.
std::size_t cutPoint(const std::string& encoded, std::size_t at) {
  auto inside = [&](std::size_t i) {
    const auto c = static_cast<unsigned char>(encoded[i]);
    return (c & 0xC0) == 0x80 || (i >= 1 && encoded[i - 1] == '%') || (i >= 2 && encoded[i - 2] == '%');
  };
  while (at > 0 && inside(at)) --at;
  return at;
}

}  // namespace

std::string safeFileName(std::string_view name) {
  if (name.empty()) return "%";  // no other name encodes to a lone "%"
  std::string out;
  out.reserve(name.size());
  for (std::size_t i = 0; i < name.size(); ++i) {
    const auto c = static_cast<unsigned char>(name[i]);
    const bool unsafe =
        c < 0x20 || c == 0x7F || c == '/' || c == '\\' || c == '%' || (c == '.' && (i == 0 || name[i - 1] == '.'));
    if (unsafe) {
      out += '%';
      out += kHex[c >> 4];
      out += kHex[c & 0xF];
    } else {
      out += static_cast<char>(c);
    }
  }
  if (out.size() <= kMaxLength) return out;
  // A "%" followed by "~" never comes out of the encoding above, so a cut
  // name cannot meet a short one; the hash of the whole name keeps long
  // names apart.
  out.resize(cutPoint(out, kKeptPrefix));
  out += "%~";
  for (std::uint64_t hash = fnv1a(name), i = 0; i < 16; ++i, hash <<= 4) out += kHex[hash >> 60];
  return out;
}

}  // namespace platform
