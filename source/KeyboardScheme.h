#pragma once
// The keyboard layouts a player's controls can be told about. Every layout
// binds the same keys; the scheme is only remembered (and merged).
struct KeyboardScheme {
  enum Kind { Solo, Duo, None, Custom };

  constexpr KeyboardScheme(Kind kind = None, bool duoFirst = false) : kind(kind), duoFirst(duoFirst) {}

  Kind kind;
  /// Duo's argument.
  bool duoFirst;

  friend constexpr bool operator==(const KeyboardScheme&, const KeyboardScheme&) = default;
};
