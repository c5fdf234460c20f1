#pragma once
// The judge of the player's side. It decides which of the player's notes
// this frame's presses and holds hit, rates a hit of a head note by its
// timing and scores it, and decides what a miss, a wrong press and a
// released hold cost. It keeps the score record and the two timed windows
// (the short invulnerability after hits and misses, and the ghost-tapping
// window in which a press that hits nothing counts), and marks the notes it
// judges (hit, too late, gone). What the player sees and hears of each
// decision goes to its reactions.
//
// Times are on the song clock (Conductor::songPosition, ms); W is
// Conductor::safeZoneOffset. Misses and wrong presses cost nothing before
// the music starts.
#include <memory>
#include <vector>

#include "Note.h"
#include "flx/display/Group.h"
#include "play/JudgeReactions.h"
#include "play/LaneInput.h"
#include "play/ScoreRecord.h"
#include "play/TimedWindow.h"

namespace flx {
class Basic;
}

namespace play {

class Judge {
 public:
  /// The combo from which the combo counter pops up, and above which a
  /// miss shows that the combo broke.
  static inline int minCombo = 10;

  /// The judge's timers belong to `timerOwner`; it, `reactions` and
  /// `startingSong` (true until the music starts) outlive the judge.
  Judge(JudgeReactions& reactions, flx::Basic& timerOwner, const bool& startingSong)
      : reactions_(reactions), timerOwner_(timerOwner), startingSong_(startingSong) {}
  Judge(const Judge&) = delete;
  Judge& operator=(const Judge&) = delete;

  ScoreRecord score;
  /// While open, misses and wrong presses cost nothing, except a miss told
  /// to ignore it.
  TimedWindow invulnerable;
  /// While open, a press that hits no note is a wrong press.
  TimedWindow strayPressesCount;

  /// The frame's presses against the hittable notes (when `notesReady`),
  /// then the holds: a held lane takes its hittable pieces, a released one
  /// drops the rest of its hold.
  void judgeFrame(const PlayerLanes& lanes, flx::Group<Note>& notes, bool notesReady);
  /// The player's notes that autoplay hits now, in the order of `notes`:
  /// each from W / 8 before its time, unless it was missed already.
  const std::vector<std::shared_ptr<Note>>& dueForAutoplay(flx::Group<Note>& notes);

  /// One hit of a note or a piece of a hold.
  void goodNoteHit(const std::shared_ptr<Note>& note);
  /// Rates a hit of a head note at `noteTime` and scores it.
  void popUpScore(double noteTime);
  void noteMiss(int lane, double healthLoss, bool playSound, bool ignoreInvuln, const std::shared_ptr<Note>& note);
  /// A wrong press, or a hold let go of (with `breakCombo`).
  void noteMissWrongPress(int lane, double healthLoss, bool breakCombo, const std::shared_ptr<Note>& note);
  /// The frame's presses that hit nothing, under the ghost-tapping setting.
  void badNoteCheck(const PlayerLanes& lanes);
  /// The combo's score multiplier.
  void checkCombo();
  void updateAccuracy();

  /// b - tolerance <= a <= b + tolerance.
  static bool inRange(double a, double b, double tolerance);
  /// Rounded half up to `precision` decimals.
  static double truncateFloat(double number, int precision);

 private:
  void judgePresses(const PlayerLanes& lanes, flx::Group<Note>& notes);
  /// Drops a piece of a hold that was missed or let go of.
  void dropBrokenHold(const PlayerLanes& lanes, const std::shared_ptr<Note>& piece);
  /// A too-late note, or a piece of a hold whose earlier part was missed.
  static bool missedForGood(const Note& note);

  JudgeReactions& reactions_;
  flx::Basic& timerOwner_;
  const bool& startingSong_;
  // Kept between frames so that judging allocates only when they grow.
  std::vector<std::shared_ptr<Note>> possibleNotes_;
  std::vector<int> directionList_;
};

}  // namespace play
