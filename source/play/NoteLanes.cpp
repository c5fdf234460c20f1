/*
 * Moves notes from the pending queue into the live group, positions them by the song clock and
 * destroys those that are done. The position is worked out afresh from the clock on each call, so
 * it cannot drift. removeIfPassed tests the y that place leaves in the note, so place has to run
 * first.
 */
#include "play/NoteLanes.h"

#include <cstdlib>

#include "Conductor.h"
#include "config/Config.h"
#include "flx/core/Math.h"

namespace play {

namespace {

/// The receptor of `strums` in the slot of the note's absolute lane, or null.
const flx::Sprite* receptorOf(const flx::Group<flx::Sprite>& strums, int lane) {
  const std::size_t slot = static_cast<std::size_t>(std::abs(lane));
  return slot < strums.members.size() ? strums.members[slot].get() : nullptr;
}

}  // namespace

NoteLanes::NoteLanes(double line, double chartSpeed, const flx::Group<flx::Sprite>& playerStrums,
                     const flx::Group<flx::Sprite>& enemyStrums)
    : line_(line),
      speed_(flx::Math::roundDecimal(0.45 * chartSpeed, 2)),
      downscroll_(config::Config::downscroll),
      playerStrums_(playerStrums),
      enemyStrums_(enemyStrums) {}

void NoteLanes::spawnNext(std::deque<std::shared_ptr<Note>>& pending, flx::Group<Note>& live) {
  if (pending.empty() || !pending.front()) return;
  // Looks at the front alone, so pending has to be in strumTime order: an early front holds back
  // everything behind it.
  if (pending.front()->strumTime - Conductor::songPosition >= 1500) return;
  live.add(pending.front());
  pending.pop_front();
}

void NoteLanes::place(Note& note) const {
  const double late = Conductor::songPosition - note.strumTime;
  // With a chart speed of 2 the notes move 0.9 px a millisecond, so a note 1000 ms ahead (late =
  // -1000) sits 900 px below the line, or 900 px above it with downscroll.
  note.y = downscroll_ ? line_ + late * speed_ : line_ - late * speed_;
  const flx::Sprite* receptor = receptorOf(note.mustPress ? playerStrums_ : enemyStrums_, note.noteData);
  if (!receptor) return;
  if (note.isSustainNote) clipSustain(note, *receptor);
  note.x = receptor->x + note.xOffset;
}

void NoteLanes::removeIfPassed(Note& note) const {
  const bool pastLine = downscroll_ ? note.y > line_ + note.height + 50 : note.y < line_ - note.height - 50;
  if (!pastLine || !(note.tooLate || note.wasGoodHit)) return;
  note.active = false;
  note.visible = false;
  note.destroy();
}

void NoteLanes::clipSustain(Note& note, const flx::Sprite& receptor) const {
  const double half = Note::swagWidth / 2;
  if (downscroll_) {
    note.y -= note.height;
    note.y += 125;
  }
  // The player's own piece stays whole while it can be hit and has not been, so a hold that was
  // not taken is seen sliding past the receptor.
  const bool clipped = !note.mustPress || note.wasGoodHit || (note.prevNote().wasGoodHit && !note.canBeHit);
  if (!clipped) return;

  if (downscroll_) {
    if (note.y - note.offset.y * note.scale.y + note.height < line_ + half) return;
    flx::Rect clip{0, 0, note.frameWidth() * 2.0, note.frameHeight() * 2.0};
    clip.height = (receptor.y + half - note.y) / note.scale.y;
    // Keeps the end of the frame and cuts its start, the reverse of the other direction, where
    // clip.y moves down from 0.
    clip.y = note.frameHeight() - clip.height;
    note.clipRect = clip;
  } else {
    if (note.y + note.offset.y * note.scale.y > line_ + half) return;
    flx::Rect clip{0, 0, note.width / note.scale.x, note.height / note.scale.y};
    // Dividing by the scale turns screen pixels into frame pixels: a centre 30 px below note.y at
    // scale 1.5 cuts 20 off the top, and the height shrinks by the same 20.
    clip.y = (receptor.y + half - note.y) / note.scale.y;
    clip.height -= clip.y;
    note.clipRect = clip;
  }
}

}  // namespace play
