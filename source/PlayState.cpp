#include "PlayState.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>

#include "Conductor.h"
#include "Controls.h"
#include "Main.h"
#include "Paths.h"
#include "PlayerSettings.h"
#include "config/Config.h"
#include "flx/G.h"
#include "flx/Random.h"
#include "flx/SoundFrontEnd.h"
#include "platform/System.h"
#include "rt/Num.h"
#include "rt/Sort.h"
#include "rt/Str.h"
#include "rt/Trace.h"

PlayState::~PlayState() {
  if (instance == this) instance = nullptr;
}

void PlayState::resetStatics() {
  SONG = rt::Value();
  isStoryMode = false;
  storyPlaylist.clear();
  storyDifficulty = 1;
  storyWeek = 0;
  campaignScore = 0;
  returnLocation = "main";
  sectionStart = false;
  sectionStartPoint = 0;
  sectionStartTime = 0;
  curStage.clear();
  instance = nullptr;
  prevCamFollow = nullptr;
  minCombo = 10;
}

// ---- Input judging and scoring ---------------------------------------------

namespace {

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

const Rating& ratingFor(double timingError) {
  for (const Rating& rating : kRatings) {
    if (timingError > Conductor::safeZoneOffset * rating.windowShare) return rating;
  }
  return kRatings.back();
}

bool inLanes(const std::array<bool, 4>& lanes, int lane) {
  return lane >= 0 && lane < 4 && lanes[static_cast<std::size_t>(lane)];
}

/// One direction of keyCheck: a press and a release last one frame.
void trackDirection(bool held, int& time, bool& press, bool& release, bool& hold) {
  time = held ? time + 1 : 0;
  press = time == 1;
  release = hold && time == 0;
  hold = time > 0;
}

}  // namespace

void PlayState::keyCheck() {
  const Controls& controls = PlayerSettings::player1Controls();
  trackDirection(controls.UP(), upTime, upPress, upRelease, upHold);
  trackDirection(controls.DOWN(), downTime, downPress, downRelease, downHold);
  trackDirection(controls.LEFT(), leftTime, leftPress, leftRelease, leftHold);
  trackDirection(controls.RIGHT(), rightTime, rightPress, rightRelease, rightHold);
}

std::array<bool, 4> PlayState::pressedLanes() const { return {leftPress, downPress, upPress, rightPress}; }
std::array<bool, 4> PlayState::heldLanes() const { return {leftHold, downHold, upHold, rightHold}; }
std::array<bool, 4> PlayState::releasedLanes() const { return {leftRelease, downRelease, upRelease, rightRelease}; }

void PlayState::keyShit() {
  const std::array<bool, 4> pressed = pressedLanes();
  const std::array<bool, 4> held = heldLanes();
  const bool anyPressed = std::ranges::any_of(pressed, std::identity());
  const bool anyHeld = std::ranges::any_of(held, std::identity());

  if (anyPressed && generatedMusic) judgePresses(pressed);

  notes->forEachAlive([&](const std::shared_ptr<Note>& note) {
    if (anyHeld && generatedMusic && note->canBeHit && note->mustPress) {
      if (!note->isSustainNote) return;
      boyfriend->holdTimer = 0;
      if (inLanes(held, note->noteData)) goodNoteHit(note);
    }
    if (note->mustPress && note->isSustainNote) dropBrokenHold(note);
  });

  restAfterSinging(anyHeld);

  playerStrums->forEach([&](const std::shared_ptr<flx::Sprite>& receptor) {
    if (inLanes(pressed, receptor->ID) && receptor->animation.name() != "confirm") {
      receptor->animation.play("pressed");
    }
    if (!inLanes(held, receptor->ID)) receptor->animation.play("static");
    centreReceptorOffsets(*receptor);
  });
}

void PlayState::judgePresses(const std::array<bool, 4>& pressed) {
  boyfriend->holdTimer = 0;

  possibleNotes_.clear();
  directionList_.clear();
  notes->forEachAlive([&](const std::shared_ptr<Note>& note) {
    if (!note->canBeHit || !note->mustPress || note->tooLate) return;
    possibleNotes_.push_back(note);
    rt::stableSort(possibleNotes_, byWholeMsOfStrumTime);
    directionList_.push_back(note->noteData);
    if (config::Config::ghostTapType == 1) setCanMiss();
  });

  std::array<bool, 4> used{};
  const auto hitIfFree = [&](const std::shared_ptr<Note>& note) {
    if (!inLanes(pressed, note->noteData) || inLanes(used, note->noteData)) return false;
    goodNoteHit(note);
    used[static_cast<std::size_t>(note->noteData)] = true;
    return true;
  };

  if (possibleNotes_.empty()) {
    badNoteCheck();
  } else if (possibleNotes_.size() == 1) {
    hitIfFree(possibleNotes_[0]);
  } else if (inRange(possibleNotes_[0]->strumTime, possibleNotes_[1]->strumTime, 4)) {
    const bool candidateLanePressed =
        std::ranges::any_of(directionList_, [&](int lane) { return inLanes(pressed, lane); });
    for (const auto& note : possibleNotes_) {
      if (!hitIfFree(note) && !candidateLanePressed) badNoteCheck();
    }
  } else if (possibleNotes_[0]->noteData == possibleNotes_[1]->noteData) {
    hitIfFree(possibleNotes_[0]);
  } else {
    for (const auto& note : possibleNotes_) {
      if (!note->isSustainNote) hitIfFree(note);
    }
  }
}

void PlayState::dropBrokenHold(const std::shared_ptr<Note>& piece) {
  const Note& previous = piece->prevNote();
  if (previous.tooLate && !previous.wasGoodHit) {
    piece->tooLate = true;
    piece->destroy();
    updateAccuracy();
  }
  if (previous.wasGoodHit && !piece->wasGoodHit && inLanes(releasedLanes(), piece->noteData)) {
    noteMissWrongPress(piece->noteData, 0.0475, true, piece);
    vocals->setVolume(0);
    piece->tooLate = true;
    piece->destroy();
    boyfriend->holdTimer = 0;
    updateAccuracy();
  }
}

void PlayState::restAfterSinging(bool anyHeld) {
  if (boyfriend->holdTimer > Conductor::stepCrochet * 4 * 0.001 && !anyHeld &&
      rt::startsWith(boyfriend->animation.name(), "sing")) {
    boyfriend->idleEnd();
  }
}

void PlayState::keyShitAuto() {
  possibleNotes_.clear();
  const double reach = Conductor::songPosition + Conductor::safeZoneOffset * 0.125;
  notes->forEachAlive([&](const std::shared_ptr<Note>& note) {
    // A note already missed would only be missed again, every frame.
    if (note->mustPress && note->strumTime < reach && !missedForGood(*note)) possibleNotes_.push_back(note);
  });

  restAfterSinging(std::ranges::any_of(heldLanes(), std::identity()));

  for (const auto& note : possibleNotes_) {
    boyfriend->holdTimer = 0;
    goodNoteHit(note);
    playerStrums->forEach([&](const std::shared_ptr<flx::Sprite>& receptor) {
      if (receptor->ID != std::abs(note->noteData)) return;
      receptor->animation.play("confirm", true);
      centreReceptorOffsets(*receptor);
    });
  }
}

bool PlayState::missedForGood(const Note& note) {
  if (note.tooLate) return true;
  const Note& previous = note.prevNote();
  return note.isSustainNote && previous.tooLate && !previous.wasGoodHit;
}

void PlayState::goodNoteHit(const std::shared_ptr<Note>& note) {
  const int lane = note->noteData;
  Note& previous = note->prevNote();
  if (note->isSustainNote && !previous.wasGoodHit) {
    noteMiss(lane, 0.05, true, true);
    previous.tooLate = true;
    previous.destroy();
    vocals->setVolume(0);
    return;
  }
  if (note->wasGoodHit) return;

  if (note->isSustainNote) {
    totalNotesHit += 1;
  } else {
    popUpScore(note->strumTime);
    combo += 1;
    checkCombo();
  }

  health += config::Config::healthMultiplier * (lane < 0 ? 0.0015 : 0.015);

  if (boyfriend->canAutoAnim) boyfriend->sing(lane);

  if (!note->isSustainNote) {
    setBoyfriendInvuln(1.0 / 24);
    if (comboMultiplier > 1) flashNoteLight(lane);
  }

  playerStrums->forEach([&](const std::shared_ptr<flx::Sprite>& receptor) {
    if (receptor->ID == std::abs(lane)) receptor->animation.play("confirm", true);
  });

  note->wasGoodHit = true;
  vocals->setVolume(1);

  if (!note->isSustainNote) note->destroy();

  updateAccuracy();
}

void PlayState::popUpScore(double noteTime) {
  const Rating& rating = ratingFor(std::abs(noteTime - Conductor::songPosition));
  totalNotesHit += config::Config::accuracy == "complex" ? rating.complexCredit : 1;
  songScore += rating.points * comboMultiplier;

  comboUI->ratingPopup(rating.name);
  if (combo >= minCombo) comboUI->comboPopup(combo);
}

void PlayState::noteMiss(int direction, double healthLoss, bool playSound, bool ignoreInvuln,
                         const std::shared_ptr<Note>& note) {
  if (!startingSong && (!invuln || ignoreInvuln)) {
    health -= healthLoss * config::Config::healthDrainMultiplier;
    if (combo > minCombo) breakCombo();
    misses += 1;
    songScore -= 100;
    combo = 0;
    comboMultiplier = 1;
    if (playSound) playMissSound();
    if (note && note->vubinthechipwhip) discordMessage();
    setBoyfriendInvuln(1.0 / 12);
    if (boyfriend->canAutoAnim) boyfriend->sing(direction, "miss");
    updateAccuracy();
  }
  // Even a miss that cost nothing ends the run in this mode.
  if (Main::glimbymode) platform::System::exit(0);
}

void PlayState::noteMissWrongPress(int direction, double healthLoss, bool breakTheCombo,
                                   const std::shared_ptr<Note>& note) {
  if (startingSong || invuln) return;
  health -= healthLoss * config::Config::healthDrainMultiplier;
  if (breakTheCombo) {
    if (combo > minCombo) breakCombo();
    combo = 0;
  }
  checkCombo();
  songScore -= 25;
  playMissSound();
  if (note && note->vubinthechipwhip) discordMessage();
  setBoyfriendInvuln(1.0 / 15);
  if (boyfriend->canAutoAnim) boyfriend->sing(direction, "miss");
}

void PlayState::breakCombo() {
  gf->playAnim("sad");
  comboUI->breakPopup();
}

void PlayState::playMissSound() {
  const int variant = flx::G::random().int_(1, 3);
  const double volume = flx::G::random().float_(0.1, 0.2);
  flx::G::sound().play(Paths::sound("missnote" + std::to_string(variant)), volume);
}

void PlayState::badNoteCheck() {
  if (config::Config::ghostTapType > 0 && !canHit) return;
  // The first wrong press opens the invulnerability that excuses the rest.
  if (leftPress) noteMissWrongPress(0);
  if (upPress) noteMissWrongPress(2);
  if (rightPress) noteMissWrongPress(3);
  if (downPress) noteMissWrongPress(1);
}

void PlayState::checkCombo() {
  if (combo == 30) {
    comboMultiplier = 2;
  } else if (combo == 60) {
    comboMultiplier = 3;
  } else if (combo == 90) {
    comboMultiplier = 4;
  } else if (combo < 30) {
    comboMultiplier = 1;
  }
}

void PlayState::updateAccuracy() {
  totalPlayed += 1;
  accuracy = std::min(totalNotesHit / totalPlayed * 100, 100.0);
}

void PlayState::centreReceptorOffsets(flx::Sprite& receptor) {
  receptor.centerOffsets();
  if (receptor.animation.name() == "confirm") {
    receptor.offset.x -= 14;
    receptor.offset.y -= 14;
  }
}

bool PlayState::inRange(double a, double b, double tolerance) { return a >= b - tolerance && a <= b + tolerance; }

void PlayState::setBoyfriendInvuln(double time) { openWindow(time, invulnCount, invuln); }

void PlayState::setCanMiss(double time) { openWindow(time, noMissCount, canHit); }

void PlayState::openWindow(double time, int& generations, bool& flag) {
  const int generation = ++generations;
  flag = true;
  // Only the newest window closes it: an older timer finds a newer
  // generation. The play state owns the timer, so it never outlives it.
  std::make_shared<flx::Timer>(*this)->start(time, [&generations, &flag, generation](flx::Timer&) {
    if (generations == generation) flag = false;
  });
}

double PlayState::truncateFloat(double number, int precision) {
  const double scale = std::pow(10.0, precision);
  return rt::roundInt(number * scale) / scale;
}

void PlayState::discordMessage(bool) { traceNotBuiltOnce("discordMessage"); }

void PlayState::flashNoteLight(int) { traceNotBuiltOnce("flashNoteLight"); }

void PlayState::traceNotBuiltOnce(std::string_view operation) {
  // Called on every hit or miss: once is enough to say it is missing.
  if (std::ranges::find(tracedNotBuilt_, operation) != tracedNotBuilt_.end()) return;
  tracedNotBuilt_.push_back(operation);
  TRACE(operation, " is not built yet");
}
