/*
 * Builds, parses and edits 32-bit colours that hold alpha, red, green and blue from the top byte
 * down. Channel values out of range are clamped, so one channel cannot spill into the next, while
 * malformed text gives no colour at all.
 */
#include "flx/core/Color.h"

#include <algorithm>
#include <cmath>

namespace flx {
namespace {

std::uint32_t channel(int value) { return static_cast<std::uint32_t>(std::clamp(value, 0, 255)); }

int channelFromFloat(double value) {
  // clamp passes NaN through, and converting that to int is undefined.
  if (std::isnan(value)) return 0;
  return static_cast<int>(std::round(std::clamp(value, 0.0, 1.0) * 255));
}

// Setting shift 8 of 0xFF102030 to 300 first clears the byte, giving 0xFF100030, then puts in the
// clamped 255: 0xFF10FF30.
std::uint32_t withChannel(std::uint32_t argb, int shift, int value) {
  return (argb & ~(0xFFu << shift)) | (channel(value) << shift);
}

int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

Color Color::fromRGB(int red, int green, int blue, int alpha) {
  return Color{(channel(alpha) << 24) | (channel(red) << 16) | (channel(green) << 8) |
               channel(blue)};
}

Color Color::fromRGBFloat(double red, double green, double blue, double alpha) {
  return fromRGB(channelFromFloat(red), channelFromFloat(green), channelFromFloat(blue),
                 channelFromFloat(alpha));
}

std::optional<Color> Color::fromString(std::string_view text) {
  if (text.starts_with("#")) {
    text.remove_prefix(1);
  } else if (text.starts_with("0x") || text.starts_with("0X")) {
    text.remove_prefix(2);
  } else {
    return std::nullopt;
  }
  // At most eight digits of four bits each, so the value below fits in 32 bits.
  if (text.size() != 6 && text.size() != 8) return std::nullopt;
  std::uint32_t value = 0;
  for (char c : text) {
    const int digit = hexDigit(c);
    if (digit < 0) return std::nullopt;
    value = (value << 4) | static_cast<std::uint32_t>(digit);
  }
  // Six digits carry no alpha and become opaque: "#102030" gives 0xFF102030. Eight digits keep
  // theirs, even 00.
  if (text.size() == 6) value |= 0xFF000000u;
  return Color{value};
}

void Color::setAlpha(int alpha) { value = withChannel(value, 24, alpha); }
void Color::setRed(int red) { value = withChannel(value, 16, red); }
void Color::setGreen(int green) { value = withChannel(value, 8, green); }
void Color::setBlue(int blue) { value = withChannel(value, 0, blue); }
void Color::setAlphaFloat(double alpha) { setAlpha(channelFromFloat(alpha)); }

}  // namespace flx
