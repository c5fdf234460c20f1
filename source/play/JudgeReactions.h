#pragma once
// What the player sees and hears of the judge's decisions. The judge calls
// these in the order its decisions happen, after it has changed the score
// for them; the play state implements them with its figures, pop-ups,
// receptors, lights and sounds.
#include <optional>

namespace play {

/// A miss, or a wrong press that counted.
struct Miss {
  int lane = 0;
  /// The combo that broke was long enough to show it.
  bool comboBroken = false;
  bool sound = true;
  /// The note missed is of the special kind.
  bool special = false;
};

class JudgeReactions {
 public:
  virtual ~JudgeReactions() = default;

  /// A head note's rating; `combo` when the combo counter pops up too.
  virtual void showRating(const char* rating, std::optional<int> combo) = 0;
  /// A note or a piece of a hold hit in `lane`; the voices are heard
  /// again. `flashLane` when the combo multiplier lights the lane.
  virtual void showHit(int lane, bool flashLane) = 0;
  virtual void showMiss(const Miss& miss) = 0;
  /// The voices fall silent until the next hit.
  virtual void muteVoices() = 0;
  /// The player's figure goes on singing: its rest counts from now.
  virtual void keepSinging() = 0;
};

}  // namespace play
