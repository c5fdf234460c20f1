/*
 * Chooses a note's look once, on construction, and from then on judges its hit window each frame.
 * The constructor also reshapes the hold piece before it, so the notes of a hold must be built in
 * order. The loaders and the play calls meet through the names laneAnimation builds, whichever
 * look was loaded. In update the song clock sets canBeHit and tooLate, and these decide between
 * glow and scroll.
 */
#include "Note.h"

#include <string_view>

#include "Conductor.h"
#include "Paths.h"
#include "PlayState.h"
#include "config/Config.h"
#include "flx/core/G.h"
#include "flx/core/Random.h"
#include "rt/Str.h"
#include "rt/Trace.h"

namespace {

/// The atlas prefix of each animation, by lane.
struct LaneLooks {
  const char* suffix;
  std::array<const char*, 4> prefixes;
};

// Matched against the start of the atlas's frame names. The 0 in "purple0" keeps the arrow's
// animation from also taking in "purple hold piece".
constexpr std::array<LaneLooks, 4> normalLooks = {{
    {"Scroll", {"purple0", "blue0", "green0", "red0"}},
    {" glow", {"Purple Active", "Blue Active", "Green Active", "Red Active"}},
    {"holdend", {"pruple end hold", "blue hold end", "green hold end", "red hold end"}},
    {"hold", {"purple hold piece", "blue hold piece", "green hold piece", "red hold piece"}},
}};

bool validLane(int lane) { return lane >= 0 && lane < 4; }

}  // namespace

Note::Note(double time, int lane, bool editor, const std::shared_ptr<Note>& previous, bool sustainNote)
    : isSustainNote(sustainNote), editor(editor), prevNote_(previous) {
  x += 100;
  // Far above the screen, out of sight until the note is positioned.
  y -= 2000;

  strumTime = editor ? time : time + config::Config::offset;
  // A time of 20 with an offset of -50 would be -30 and becomes 0.
  if (!editor && strumTime < 0) strumTime = 0;
  noteData = lane;

  // The draw happens for every note, whatever the song.
  const bool special = flx::G::random().float_(0, 100) < 8 &&
                       rt::toLowerCase(PlayState::SONG.get("song").asString().value_or("")) == "vub";
  if (special) {
    loadSpecialLooks();
  } else {
    loadNormalLooks();
  }

  if (validLane(noteData)) {
    // Lane 2 moves 224 pixels right. An invalid lane gets neither a shift nor an animation.
    x += swagWidth * noteData;
    idle();
  }

  if (!isSustainNote) return;
  setAlpha(0.6);
  // Half the arrow's width goes on here and half the hold end's width comes off below. With widths
  // of 112 and 36 that is 56 - 18 = 38.
  xOffset += width / 2;
  flipY = config::Config::downscroll;
  playLane("holdend");
  updateHitbox();
  // Centred on the head, at the width of the hold's end.
  xOffset -= width / 2;

  Note& before = prevNote();
  // prevNote returns this note when there is no other, hence the identity test. A head is left
  // alone; only an earlier piece is stretched.
  if (&before != this && before.isSustainNote) {
    before.playLane("hold");
    // A step of 150 ms at speed 2 gives 150 / 100 * 1.5 * 2, a stretch of 4.5 times.
    before.scale.y *= Conductor::stepCrochet / 100 * 1.5 * PlayState::SONG.get("speed").asFloat();
    before.updateHitbox();
  }
}

void Note::loadSpecialLooks() {
  TRACE("vubnote");
  vubinthechipwhip = true;
  const int picture = flx::G::random().int_(1, 14);
  loadGraphic(Paths::image("soda/v/v" + std::to_string(picture)), true, 50, 50);
  for (int lane = 0; lane < 4; ++lane) {
    // Every usual name points at the single frame 0, so glow, idle and the hold calls work
    // unchanged on these notes.
    for (const LaneLooks& looks : normalLooks) animation.add(laneAnimation(lane, looks.suffix), {0}, 1, true);
  }
  antialiasing = true;
}

void Note::loadNormalLooks() {
  setFrames(Paths::getSparrowAtlas("NOTE_assets"));
  for (int lane = 0; lane < 4; ++lane) {
    for (const LaneLooks& looks : normalLooks) {
      animation.addByPrefix(laneAnimation(lane, looks.suffix), looks.prefixes[static_cast<std::size_t>(lane)]);
    }
  }
  setGraphicSize(static_cast<int>(width * 0.7));
  updateHitbox();
  antialiasing = true;
}

Note& Note::prevNote() {
  if (auto previous = prevNote_.lock()) return *previous;
  return *this;
}

const Note& Note::prevNote() const {
  if (auto previous = prevNote_.lock()) return *previous;
  return *this;
}

std::string Note::laneAnimation(int lane, const char* suffix) {
  if (!validLane(lane)) return {};
  return std::string(laneColours[static_cast<std::size_t>(lane)]) + suffix;
}

void Note::playLane(const char* suffix) {
  if (validLane(noteData)) animation.play(laneAnimation(noteData, suffix));
}

void Note::glow() { playLane(" glow"); }

void Note::idle() { playLane("Scroll"); }

void Note::update(double elapsed) {
  flx::Sprite::update(elapsed);

  const double position = Conductor::songPosition;
  const double window = Conductor::safeZoneOffset;
  if (mustPress) {
    if (isSustainNote) {
      // A hold piece has no early limit to its window, but opens only once the note before it was
      // hit.
      canBeHit = strumTime < position + window && prevNote().wasGoodHit;
    } else {
      // At position 1000 with a window of 160, times strictly between 840 and 1160 can be hit;
      // below 840 an unhit note is too late.
      canBeHit = strumTime > position - window && strumTime < position + window;
    }
    if (strumTime < position - window && !wasGoodHit) tooLate = true;
  } else {
    canBeHit = strumTime <= position;
  }

  if (isSustainNote || editor) return;
  const auto scrolling = [this] { return animation.name().find("Scroll") != std::string::npos; };
  // The scrolling test starts the glow once instead of restarting it each frame.
  if (canBeHit && config::Config::noteGlow && scrolling()) glow();
  if (tooLate && !scrolling()) idle();
}
