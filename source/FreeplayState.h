#pragma once
// The free-play menu: one bold row per song with its singer's icon beside
// it, the personal best of the selected song and difficulty counting in the
// corner, and the song's instrumental as a preview once the selection rests.
#include "MusicBeatState.h"

class FreeplayState : public MusicBeatState {
 public:
  /// The selected row; the row icons read it to show the selected one
  /// winning. Every visit starts at 0 before it selects startingSelection.
  static inline int curSelected = 0;
  /// 0 easy, 1 normal, 2 hard, 3 the fourth difficulty; kept between visits.
  static inline int curDifficulty = 1;
  /// The row selected when the menu opens: the row of the song started last.
  static inline int startingSelection = 0;

  /// Puts the three statics back to their program-start values.
  static void resetStatics();
};
