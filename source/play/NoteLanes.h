#pragma once
// The notes on their way down (or up) the lanes: the next pending note
// enters the lanes once it is less than 1500 ms ahead of the song clock,
// one a frame; a live note sits on the receptor line at its time and moves
// 0.45 x the chart's speed pixels a millisecond, over its receptor; a hold
// piece is cut off where it passes the centre of its receptor; a note that
// was hit or missed goes once it has passed the line by its height + 50 px.
#include <deque>
#include <memory>

#include "Note.h"
#include "flx/display/Group.h"
#include "flx/display/Sprite.h"

namespace play {

class NoteLanes {
 public:
  /// The lanes of a frame: the receptor line at `line`, the chart's
  /// `chartSpeed`, each side's receptors in lane order. The scroll direction
  /// is the `downscroll` setting.
  NoteLanes(double line, double chartSpeed, const flx::Group<flx::Sprite>& playerStrums,
            const flx::Group<flx::Sprite>& enemyStrums);

  /// The first of `pending` into `live` when it is less than 1500 ms ahead
  /// of the song clock.
  static void spawnNext(std::deque<std::shared_ptr<Note>>& pending, flx::Group<Note>& live);

  /// Scrolls `note` to the song clock, cuts a hold piece at its receptor and
  /// puts it over its receptor (the one of its side in the slot of its
  /// absolute lane; without one it keeps its x and is not cut).
  void place(Note& note) const;

  /// A hit or missed note past the line goes (inactive, invisible,
  /// destroyed; it stays in its group).
  void removeIfPassed(Note& note) const;

 private:
  /// Cuts a piece off where it passes the centre of `receptor`, once it is
  /// the opponent's, hit, or after a hit one and not yet hittable.
  void clipSustain(Note& note, const flx::Sprite& receptor) const;

  double line_;
  double speed_;
  bool downscroll_;
  const flx::Group<flx::Sprite>& playerStrums_;
  const flx::Group<flx::Sprite>& enemyStrums_;
};

}  // namespace play
