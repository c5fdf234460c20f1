#pragma once
// What the play state's beat handler does on every beat unless a song's
// events change it: whether the cameras bop, how many beats apart the bops
// come, and the beats of the four-beat bar on which each singer dances.
#include <vector>

namespace play {

struct BeatRoutine {
  /// The cameras bop at all.
  bool camZooming = true;
  /// The icons and the dancer bop every bopSpeed beats, the cameras every
  /// 4 x bopSpeed; at least 1.
  int bopSpeed = 1;
  /// Beats of the bar (0 to 3) on which the opponent dances.
  std::vector<int> dadBeats = {0, 2};
  /// Beats of the bar (0 to 3) on which the player's figure dances.
  std::vector<int> bfBeats = {1, 3};
};

}  // namespace play
