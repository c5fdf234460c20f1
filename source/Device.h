#pragma once
// An input device: the keyboard, or the gamepad with an id.
struct Device {
  enum Kind { Keys, Gamepad };

  constexpr Device(Kind kind = Keys, int id = 0) : kind(kind), id(id) {}

  Kind kind;
  /// The gamepad's id (Gamepad only).
  int id;
};
