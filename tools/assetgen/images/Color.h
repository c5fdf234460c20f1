#pragma once
// Colours of the drawing kit: straight RGBA in 0..1, built from 0xRRGGBB
// literals so palettes read like a designer's swatch list.
#include <algorithm>
#include <cstdint>

namespace assetgen::images {

struct Color {
  double r = 0, g = 0, b = 0, a = 1;

  static constexpr Color hex(std::uint32_t rgb, double alpha = 1.0) {
    return {((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0, (rgb & 0xFF) / 255.0, alpha};
  }
  constexpr Color withAlpha(double alpha) const { return {r, g, b, alpha}; }
  /// Straight mix towards another colour; t = 0 keeps this one.
  constexpr Color mix(const Color& o, double t) const {
    return {r + (o.r - r) * t, g + (o.g - g) * t, b + (o.b - b) * t, a + (o.a - a) * t};
  }
  constexpr Color lighter(double t) const { return mix({1, 1, 1, a}, t); }
  constexpr Color darker(double t) const { return mix({0, 0, 0, a}, t); }
};

namespace colors {
inline constexpr Color white = Color::hex(0xFFFFFF);
inline constexpr Color black = Color::hex(0x000000);
inline constexpr Color ink = Color::hex(0x1B1026);  // outlines: a warm near-black
}  // namespace colors

}  // namespace assetgen::images
