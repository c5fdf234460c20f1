/*
 * Decides what the player's keys do to the notes on screen and keeps the score. In a frame, new
 * presses are matched to heads first, then held keys collect hold pieces, and broken holds are
 * dropped last. Hits go through goodNoteHit and misses through noteMiss or noteMissWrongPress;
 * these change the score and tell the reactions what to show. A short invulnerability, opened by
 * hits and misses alike, keeps one slip from being charged several times. Hold pieces are judged
 * by the wasGoodHit and tooLate flags of the note before them.
 */
#include "play/Judge.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "Conductor.h"
#include "Main.h"
#include "config/Config.h"
#include "platform/System.h"
#include "rt/Num.h"
#include "rt/Sort.h"

namespace play {

namespace {

using config::Config;

/// Candidates less than 1 ms apart compare equal, so the stable sort keeps
/// them in the order they were found.
int byWholeMsOfStrumTime(const std::shared_ptr<Note>& a, const std::shared_ptr<Note>& b) {
  return rt::stdInt(a->strumTime - b->strumTime);
}

struct Rating {
  const char* name;
  /// A timing error above this share of the hit window earns the rating.
  double windowShare;
  int points;
  /// The accuracy credit under the "complex" accuracy setting.
  double complexCredit;
};

// From the widest window down; every comparison is strict.
constexpr std::array<Rating, 4> kRatings = {{
    {"shit", Conductor::shitZone, 50, 1 - Conductor::shitZone},
    {"bad", Conductor::badZone, 100, 0.5},
    {"good", Conductor::goodZone, 200, 0.75},
    {"sick", 0, 350, 1},
}};

// The first share the error exceeds wins, so the table's order matters. An error of exactly 0
// exceeds not even the last share and falls through to the final return, which is the same best
// rating.
const Rating& ratingFor(double timingError) {
  for (const Rating& rating : kRatings) {
    if (timingError > Conductor::safeZoneOffset * rating.windowShare) return rating;
  }
  return kRatings.back();
}

}  // namespace

void Judge::judgeFrame(const PlayerLanes& lanes, flx::Group<Note>& notes, bool notesReady) {
  const bool anyHeld = lanes.anyHeld();
  // Presses come before the holds below, so a head hit in this frame already counts as hit when
  // its first piece is looked at.
  if (lanes.anyPressed() && notesReady) judgePresses(lanes, notes);

  notes.forEachAlive([&](const std::shared_ptr<Note>& note) {
    if (anyHeld && notesReady && note->canBeHit && note->mustPress) {
      // Leaves only this note's turn. Holding a key does not hit a head; that takes a fresh press.
      if (!note->isSustainNote) return;
      reactions_.keepSinging();
      if (lanes.held(note->noteData)) goodNoteHit(note);
    }
    if (note->mustPress && note->isSustainNote) dropBrokenHold(lanes, note);
  });
}

void Judge::judgePresses(const PlayerLanes& lanes, flx::Group<Note>& notes) {
  reactions_.keepSinging();

  possibleNotes_.clear();
  directionList_.clear();
  notes.forEachAlive([&](const std::shared_ptr<Note>& note) {
    if (!note->canBeHit || !note->mustPress || note->tooLate) return;
    // The hit pieces of a hold still on screen are candidates for the
    // wrong-press rule: a press during a hold finds something and costs
    // nothing. They are never chosen to be hit: coming first and being of
    // one lane, they would take every press of the other lanes.
    directionList_.push_back(note->noteData);
    // Under this setting, a press near a hittable note opens a sixth of a second in which
    // badNoteCheck charges wrong presses.
    if (Config::ghostTapType == 1) strayPressesCount.openFor(1.0 / 6, timerOwner_);
    if (note->wasGoodHit) return;
    possibleNotes_.push_back(note);
    rt::stableSort(possibleNotes_, byWholeMsOfStrumTime);
  });

  // One press hits at most one note of its lane per frame; the list is sorted, so that is the
  // earliest.
  std::array<bool, 4> used{};
  const auto hitIfFree = [&](const std::shared_ptr<Note>& note) {
    const int lane = note->noteData;
    if (!lanes.pressed(lane) || used[static_cast<std::size_t>(lane)]) return false;
    goodNoteHit(note);
    used[static_cast<std::size_t>(lane)] = true;
    return true;
  };

  if (directionList_.empty()) {
    badNoteCheck(lanes);
  } else if (possibleNotes_.empty()) {
    // Only hit pieces: nothing to hit, and nothing to charge.
  } else if (possibleNotes_.size() == 1) {
    hitIfFree(possibleNotes_[0]);
  } else if (inRange(possibleNotes_[0]->strumTime, possibleNotes_[1]->strumTime, 4)) {
    const bool candidateLanePressed =
        std::ranges::any_of(directionList_, [&](int lane) { return lanes.pressed(lane); });
    for (const auto& note : possibleNotes_) {
      if (!hitIfFree(note) && !candidateLanePressed) badNoteCheck(lanes);
    }
  } else if (possibleNotes_[0]->noteData == possibleNotes_[1]->noteData) {
    // Two notes in a row in one lane need two presses, so only the earlier one is offered.
    hitIfFree(possibleNotes_[0]);
  } else {
    for (const auto& note : possibleNotes_) {
      if (!note->isSustainNote) hitIfFree(note);
    }
  }
}

void Judge::dropBrokenHold(const PlayerLanes& lanes, const std::shared_ptr<Note>& piece) {
  const Note& previous = piece->prevNote();
  // Marking the piece tooLate makes it the missed predecessor of the next piece, so the rest of
  // the hold falls one after another. The case below needs a predecessor that was hit, so a piece
  // meets only one of the two.
  if (previous.tooLate && !previous.wasGoodHit) {
    piece->tooLate = true;
    piece->destroy();
    updateAccuracy();
  }
  // The key was let go in the middle of a hold. The piece goes even when the invulnerability
  // spares the player the charge.
  if (previous.wasGoodHit && !piece->wasGoodHit && lanes.released(piece->noteData)) {
    noteMissWrongPress(piece->noteData, 0.0475, true, piece);
    reactions_.muteVoices();
    piece->tooLate = true;
    piece->destroy();
    reactions_.keepSinging();
    updateAccuracy();
  }
}

const std::vector<std::shared_ptr<Note>>& Judge::dueForAutoplay(flx::Group<Note>& notes) {
  // The returned list is the one judgePresses fills too, so it holds only until the next call of
  // either.
  possibleNotes_.clear();
  // An eighth of the hit window ahead: with a window of 160 ms, notes up to 20 ms early are due.
  const double reach = Conductor::songPosition + Conductor::safeZoneOffset * 0.125;
  notes.forEachAlive([&](const std::shared_ptr<Note>& note) {
    // A note already missed would only be missed again, every frame.
    if (note->mustPress && note->strumTime < reach && !missedForGood(*note)) possibleNotes_.push_back(note);
  });
  return possibleNotes_;
}

bool Judge::missedForGood(const Note& note) {
  if (note.tooLate) return true;
  const Note& previous = note.prevNote();
  return note.isSustainNote && previous.tooLate && !previous.wasGoodHit;
}

void Judge::goodNoteHit(const std::shared_ptr<Note>& note) {
  const int lane = note->noteData;
  Note& previous = note->prevNote();
  // A piece whose predecessor was not hit earns nothing and counts as a miss, even during
  // invulnerability.
  if (note->isSustainNote && !previous.wasGoodHit) {
    noteMiss(lane, 0.05, true, true, nullptr);
    previous.tooLate = true;
    previous.destroy();
    reactions_.muteVoices();
    return;
  }
  // A hit piece stays alive, unlike a head, and is offered again while its key is held; this keeps
  // it from being counted twice.
  if (note->wasGoodHit) return;

  if (note->isSustainNote) {
    score.totalNotesHit += 1;
  } else {
    // Scored before the combo grows, so the 30th hit in a row is still paid at the old multiplier
    // and the 31st is the first at double.
    popUpScore(note->strumTime);
    score.combo += 1;
    checkCombo();
  }

  score.health += Config::healthMultiplier * (lane < 0 ? 0.0015 : 0.015);

  reactions_.showHit(lane, !note->isSustainNote && score.comboMultiplier > 1);
  if (!note->isSustainNote) invulnerable.openFor(1.0 / 24, timerOwner_);

  // The next piece reads this flag through its link, even after the head has been destroyed.
  note->wasGoodHit = true;
  if (!note->isSustainNote) note->destroy();

  updateAccuracy();
}

void Judge::popUpScore(double noteTime) {
  const Rating& rating = ratingFor(std::abs(noteTime - Conductor::songPosition));
  score.totalNotesHit += Config::accuracy == "complex" ? rating.complexCredit : 1;
  score.songScore += rating.points * score.comboMultiplier;

  reactions_.showRating(rating.name, score.combo >= minCombo ? std::optional(score.combo) : std::nullopt);
}

void Judge::noteMiss(int lane, double healthLoss, bool playSound, bool ignoreInvuln,
                     const std::shared_ptr<Note>& note) {
  if (!startingSong_ && (!invulnerable.open || ignoreInvuln)) {
    score.health -= healthLoss * Config::healthDrainMultiplier;
    // Read before the reset below, which would hide that a combo was lost.
    const bool comboBroken = score.combo > minCombo;
    score.misses += 1;
    score.songScore -= 100;
    score.combo = 0;
    score.comboMultiplier = 1;
    reactions_.showMiss({lane, comboBroken, playSound, note && note->vubinthechipwhip});
    invulnerable.openFor(1.0 / 12, timerOwner_);
    updateAccuracy();
  }
  // Even a miss that cost nothing ends the run in this mode.
  if (Main::glimbymode) platform::System::exit(0);
}

// Milder than noteMiss: it takes 25 points instead of 100 and adds nothing to the miss count. The
// combo survives unless breakCombo is set.
void Judge::noteMissWrongPress(int lane, double healthLoss, bool breakCombo, const std::shared_ptr<Note>& note) {
  if (startingSong_ || invulnerable.open) return;
  score.health -= healthLoss * Config::healthDrainMultiplier;
  bool comboBroken = false;
  if (breakCombo) {
    comboBroken = score.combo > minCombo;
    score.combo = 0;
  }
  checkCombo();
  score.songScore -= 25;
  reactions_.showMiss({lane, comboBroken, true, note && note->vubinthechipwhip});
  invulnerable.openFor(1.0 / 15, timerOwner_);
}

void Judge::badNoteCheck(const PlayerLanes& lanes) {
  if (Config::ghostTapType > 0 && !strayPressesCount.open) return;
  // The first wrong press opens the invulnerability that excuses the rest.
  if (lanes.pressed(0)) noteMissWrongPress(0, 0.0475, false, nullptr);
  // The order decides who pays: with lanes 1 and 2 pressed together, lane 2 is charged and lane 1
  // excused.
  if (lanes.pressed(2)) noteMissWrongPress(2, 0.0475, false, nullptr);
  if (lanes.pressed(3)) noteMissWrongPress(3, 0.0475, false, nullptr);
  if (lanes.pressed(1)) noteMissWrongPress(1, 0.0475, false, nullptr);
}

// Thresholds are met exactly because the combo grows by one; between them the multiplier stays, so
// 45 keeps 2 and anything past 90 keeps 4. A combo reset to 0 falls to the last branch.
void Judge::checkCombo() {
  if (score.combo == 30) {
    score.comboMultiplier = 2;
  } else if (score.combo == 60) {
    score.comboMultiplier = 3;
  } else if (score.combo == 90) {
    score.comboMultiplier = 4;
  } else if (score.combo < 30) {
    score.comboMultiplier = 1;
  }
}

void Judge::updateAccuracy() {
  // Each call counts one more note as played, so a hit must add its credit first: 3 credits over 4
  // played give 75. A call without new credit lowers the accuracy.
  score.totalPlayed += 1;
  score.accuracy = std::min(score.totalNotesHit / score.totalPlayed * 100, 100.0);
}

bool Judge::inRange(double a, double b, double tolerance) { return a >= b - tolerance && a <= b + tolerance; }

double Judge::truncateFloat(double number, int precision) {
  const double scale = std::pow(10.0, precision);
  // Rounds to the given number of decimals rather than cutting: 97.456 at precision 2 becomes 9746
  // / 100 = 97.46.
  return rt::roundInt(number * scale) / scale;
}

}  // namespace play
