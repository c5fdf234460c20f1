#pragma once
// The free-play menu. For now only its selected row, which the row icons
// read every frame to show their winning face.

class FreeplayState {
 public:
  /// The index of the selected song row.
  static inline int curSelected = 0;
};
