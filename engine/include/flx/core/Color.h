/*
 * Packs four 8-bit channels into one unsigned integer, alpha in the top byte, then red, green and
 * blue. That integer is the only per-object state: the integer getters shift and mask it on each
 * call, and the float getters scale their results. Both conversions are implicit, so comparing two
 * colours compares their packed integers.
 */
#pragma once
// A 32-bit ARGB colour. It converts to and from its integer so that game
// code can write colours as 0xAARRGGBB literals.
#include <cstdint>
#include <optional>
#include <string_view>

namespace flx {

class Color {
 public:
  // The default 0 has zero alpha, so a default-constructed colour equals TRANSPARENT, not BLACK.
  std::uint32_t value = 0;

  constexpr Color() = default;
  // Alpha is taken as given: 0xFF0000 has alpha 0, while opaque red needs 0xFFFF0000.
  constexpr Color(std::uint32_t argb) : value(argb) {}
  constexpr operator std::uint32_t() const { return value; }

  // Only declared here, because Color is still incomplete inside its own body and a constexpr
  // member of that type needs a complete one.
  static const Color TRANSPARENT;
  static const Color WHITE;
  static const Color GRAY;
  static const Color BLACK;
  static const Color GREEN;
  static const Color LIME;
  static const Color YELLOW;
  static const Color ORANGE;
  static const Color RED;
  static const Color PURPLE;
  static const Color BLUE;
  static const Color BROWN;
  static const Color PINK;
  static const Color MAGENTA;
  static const Color CYAN;

  /// Components are clamped to 0..255.
  static Color fromRGB(int red, int green, int blue, int alpha = 255);
  /// Components are clamped to 0..1.
  static Color fromRGBFloat(double red, double green, double blue, double alpha = 1);
  /// "#RRGGBB", "0xRRGGBB" (opaque) or "#AARRGGBB", "0xAARRGGBB"; nothing
  /// for any other text.
  static std::optional<Color> fromString(std::string_view text);

  constexpr int alpha() const { return static_cast<int>((value >> 24) & 0xFF); }
  // For ORANGE, 0xFFFFA500 >> 16 is 0xFFFF, and the mask drops the alpha byte to leave 255.
  constexpr int red() const { return static_cast<int>((value >> 16) & 0xFF); }
  constexpr int green() const { return static_cast<int>((value >> 8) & 0xFF); }
  constexpr int blue() const { return static_cast<int>(value & 0xFF); }
  // Dividing by 255.0 avoids integer division and maps 255 to exactly 1; 128 gives about 0.502.
  constexpr double alphaFloat() const { return alpha() / 255.0; }
  constexpr double redFloat() const { return red() / 255.0; }
  constexpr double greenFloat() const { return green() / 255.0; }
  constexpr double blueFloat() const { return blue() / 255.0; }

  void setAlpha(int alpha);
  void setRed(int red);
  void setGreen(int green);
  void setBlue(int blue);
  void setAlphaFloat(double alpha);
};

// Being inline lets every source file that includes this header share one definition without link
// errors.
inline constexpr Color Color::TRANSPARENT{0x00000000};
inline constexpr Color Color::WHITE{0xFFFFFFFF};
inline constexpr Color Color::GRAY{0xFF808080};
inline constexpr Color Color::BLACK{0xFF000000};
// Half-strength green (128); LIME is the one with the channel at 255.
inline constexpr Color Color::GREEN{0xFF008000};
inline constexpr Color Color::LIME{0xFF00FF00};
inline constexpr Color Color::YELLOW{0xFFFFFF00};
inline constexpr Color Color::ORANGE{0xFFFFA500};
inline constexpr Color Color::RED{0xFFFF0000};
inline constexpr Color Color::PURPLE{0xFF800080};
inline constexpr Color Color::BLUE{0xFF0000FF};
inline constexpr Color Color::BROWN{0xFF8B4513};
inline constexpr Color Color::PINK{0xFFFFC0CB};
inline constexpr Color Color::MAGENTA{0xFFFF00FF};
inline constexpr Color Color::CYAN{0xFF00FFFF};

}  // namespace flx
