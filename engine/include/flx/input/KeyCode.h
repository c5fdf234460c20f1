#pragma once
// Key codes, numbered apart from SDL's: letters and digits are their
// upper-case ASCII codes (A = 65, ZERO = 48), F1–F12 are 112–123, the
// keypad 96–110, punctuation 186–222, the rest as listed. Bindings saved by
// name and compared by number mean the same key:
// G::keys().justPressed(Key::ENTER), Key::fromString("enter") == 13.
#include <SDL_keycode.h>

#include <string>
#include <string_view>
#include <vector>

namespace flx {

struct Key {
  static constexpr int ANY = -2, NONE = -1;
  static constexpr int A = 65, B = 66, C = 67, D = 68, E = 69, F = 70, G = 71, H = 72, I = 73, J = 74,
                       K = 75, L = 76, M = 77, N = 78, O = 79, P = 80, Q = 81, R = 82, S = 83, T = 84,
                       U = 85, V = 86, W = 87, X = 88, Y = 89, Z = 90;
  static constexpr int ZERO = 48, ONE = 49, TWO = 50, THREE = 51, FOUR = 52, FIVE = 53, SIX = 54,
                       SEVEN = 55, EIGHT = 56, NINE = 57;
  static constexpr int F1 = 112, F2 = 113, F3 = 114, F4 = 115, F5 = 116, F6 = 117, F7 = 118, F8 = 119,
                       F9 = 120, F10 = 121, F11 = 122, F12 = 123;
  static constexpr int NUMPADZERO = 96, NUMPADONE = 97, NUMPADTWO = 98, NUMPADTHREE = 99,
                       NUMPADFOUR = 100, NUMPADFIVE = 101, NUMPADSIX = 102, NUMPADSEVEN = 103,
                       NUMPADEIGHT = 104, NUMPADNINE = 105, NUMPADMULTIPLY = 106, NUMPADPLUS = 107,
                       NUMPADMINUS = 109, NUMPADPERIOD = 110;
  static constexpr int BACKSPACE = 8, TAB = 9, ENTER = 13, SHIFT = 16, CONTROL = 17, ALT = 18,
                       CAPSLOCK = 20, ESCAPE = 27, SPACE = 32, PAGEUP = 33, PAGEDOWN = 34, END = 35,
                       HOME = 36, LEFT = 37, UP = 38, RIGHT = 39, DOWN = 40, INSERT = 45, DELETE = 46;
  static constexpr int SEMICOLON = 186, PLUS = 187, COMMA = 188, MINUS = 189, PERIOD = 190, SLASH = 191,
                       GRAVEACCENT = 192, LBRACKET = 219, BACKSLASH = 220, RBRACKET = 221, QUOTE = 222,
                       PRINTSCREEN = 301;

  /// The code of a name, upper-cased first ("space" → 32); NONE (−1) when
  /// no key has that name.
  static int fromString(std::string_view name);
  /// The name of a code ("SPACE"), "ANY", "NONE", or "null" for a code that
  /// names no key.
  static std::string toString(int code);
  /// Every real key (not ANY or NONE) in ascending code order.
  static const std::vector<int>& all();
  /// The key an SDL keycode stands for (the keycode follows the keyboard
  /// layout); both shift, control and alt keys are one key each, keypad
  /// enter is ENTER. NONE for keys the game does not know.
  static int fromSdl(SDL_Keycode key);
};

}  // namespace flx
