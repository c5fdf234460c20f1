#pragma once
// One glyph of a bitmap-font line: a sprite cut from the "alphabet" sheet
// that knows which of the sheet's animations shows a character and where
// that glyph sits on its line.
#include <string_view>

#include "flx/display/Sprite.h"

class AlphaCharacter : public flx::Sprite {
 public:
  // Sets of characters: a character belongs to a set when it occurs in it.
  static constexpr std::string_view alphabet = "abcdefghijklmnopqrstuvwxyz";
  static constexpr std::string_view numbers = "1234567890";
  static constexpr std::string_view symbols = "|~#$%()*+-:;<=>@[]^_.,'!?";

  AlphaCharacter(double x, double y);

  /// The line of a typed glyph (0 for the first).
  int row = 0;

  /// Each creator shows one character (a one-byte string) and places the
  /// glyph on its line. A character the sheet has no frames for keeps the
  /// sheet's first frame.
  void createBold(std::string_view letter);
  /// Plain letters stand with their bottoms at 110, 60 lower per row.
  void createLetter(std::string_view letter);
  void createNumber(std::string_view letter);
  /// Only "!", "'", "." and "?" have plain glyphs; "." sits 50 lower.
  void createSymbol(std::string_view letter);

  static bool belongsTo(std::string_view set, std::string_view character);

 private:
  /// Adds the animation named after the character from `prefix` and plays
  /// it, when the sheet has such frames; then updates the hitbox.
  void show(std::string_view letter, const std::string& prefix);
};
