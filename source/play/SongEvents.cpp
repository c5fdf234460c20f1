/*
 * Holds the scripted events of particular songs as plain functions, and a table that ties them to
 * song names. findSongEvents picks a song's entry, and the functions in it act on the play state
 * through SongEventHost alone. They keep no state of their own: each compares the beat or step it
 * is given with fixed numbers, and what it changes stays changed in the camera, the routine or the
 * characters until a later beat sets it back.
 */
#include "play/SongEvents.h"

#include <algorithm>
#include <array>
#include <memory>
#include <string>

#include "Character.h"
#include "Conductor.h"
#include "Paths.h"
#include "flx/core/G.h"
#include "flx/display/Sprite.h"
#include "flx/sound/SoundFrontEnd.h"
#include "play/BeatRoutine.h"
#include "play/CameraMotion.h"
#include "play/SongEventHost.h"
#include "play/ThrowAndCatch.h"
#include "sound/SoundEffects.h"

namespace play {

namespace {

/// n beats in seconds, at the tempo of now.
double beats(double n) { return n * Conductor::crochet / 1000; }

// ---- canned: a slow zoom, the throw, and a second countdown ---------------

void cannedZoomsAndThrow(SongEventHost& host, const BeatCount& count) {
  CameraMotion& camera = host.camera();
  switch (count.beat) {
    case 48:
      camera.autoZoom = false;
      // The zoom takes 64 beats, so it ends at beat 112, where the next case starts. At a crochet
      // of 500 ms that is 32 s. The length is fixed when the zoom starts, so a later change of
      // tempo does not alter it.
      camera.zoomWorld(camera.defaultZoom + 0.4, beats(64), flx::Ease::quadInOut);
      break;
    case 112:
      // Beat 48 zoomed to defaultZoom + 0.4 without changing defaultZoom, so this goes back to the
      // earlier zoom.
      camera.zoomWorld(camera.defaultZoom, beats(4), flx::Ease::quintOut, camera.allowAutoZoom());
      break;
    case 152:
      throwAndCatch(host);
      host.dancer().animMod = "-soda";
      break;
    case 160:
      camera.autoCam = true;
      camera.zoomWorld(camera.defaultZoom, beats(4), flx::Ease::quintOut, camera.allowAutoZoom());
      host.camFocusOpponent();
      break;
    default:
      break;
  }
}

/// A picture of the second countdown, centred on the screen.
void showCountdownImage(SongEventHost& host, const std::string& key) {
  auto shown = std::make_shared<flx::Sprite>(0, 0, Paths::image(key));
  // Pins the picture to the screen, so that camera movement does not shift it off centre.
  shown->scrollFactor = {0, 0};
  shown->screenCenter();
  host.dropAndFade(shown);
}

void cannedSecondCountdown(SongEventHost& host, const BeatCount& count) {
  switch (count.beat) {
    case 43:
      // Gives the host a fresh timer one beat before the count, which fills beats 44 to 47 and so
      // ends right before the long zoom of beat 48.
      host.replaceCountdownTimer();
      break;
    case 44:
      playSound("intro3", 0.6);
      break;
    case 45:
      playSound("intro2", 0.6);
      showCountdownImage(host, "ready");
      break;
    case 46:
      playSound("intro1", 0.6);
      showCountdownImage(host, "set");
      break;
    case 47:
      playSound("introGo", 0.6);
      showCountdownImage(host, "go");
      break;
    default:
      break;
  }
}

// ---- flamebrain: the HUD blinks, the cinema bars slide --------------------

void flamebrainHudAndBars(SongEventHost& host, const BeatCount& count) {
  switch (count.beat) {
    // Each blink hides the HUD for a single beat. The long stretch hides it from 224 to 352, 128
    // beats, with the bars in. Every hide needs its later show, since nothing else here brings the
    // HUD back.
    case 220:
    case 222:
    case 354:
      host.toggleHUD(false);
      break;
    case 221:
    case 223:
    case 355:
      host.toggleHUD(true);
      break;
    case 224:
      host.toggleHUD(false);
      host.hotlineBars(true);
      break;
    case 352:
      host.toggleHUD(true);
      host.hotlineBars(false);
      break;
    default:
      break;
  }
}

// ---- intoxication: two stretches closer in, bopping on every beat ---------

void intoxicationCloseUps(SongEventHost& host, const BeatCount& count) {
  CameraMotion& camera = host.camera();
  const int beat = count.beat;
  if (beat == 128 || beat == 288) {
    camera.autoZoom = false;
    // Changes defaultZoom itself, unlike the canned zooms, so that later zooms to the default stay
    // close in. Each + 0.2 is paired with a - 0.2 (128 with 256, 288 with 416): from 1.0 it goes
    // to 1.2 and back. Each of these beats has to be handled exactly once for the sums to cancel.
    camera.defaultZoom += 0.2;
    camera.zoomWorld(camera.defaultZoom, beats(1), flx::Ease::quadOut, camera.allowAutoZoom());
  } else if (beat == 256 || beat == 416) {
    camera.autoZoom = false;
    camera.defaultZoom -= 0.2;
    camera.zoomWorld(camera.defaultZoom, beats(4), flx::Ease::quintOut, camera.allowAutoZoom());
  }
  // The end beats are left out: beat 255 still bops, while 256 only zooms back out.
  if ((beat >= 128 && beat < 256) || (beat >= 288 && beat < 416)) camera.bop(0.018, 0.05);
}

// ---- matriarch: a stretch where both dance and the cameras bop every beat --

void matriarchStretch(SongEventHost& host, const BeatCount& count) {
  BeatRoutine& routine = host.routine();
  CameraMotion& camera = host.camera();
  const int beat = count.beat;
  // The limit of 1.35 keeps repeated bops from pushing the zoom up without end. Beat 200 is
  // included, so the last bop falls on the beat that ends the stretch.
  if (beat >= 168 && beat <= 200 && routine.camZooming && camera.worldZoom() < 1.35) camera.bop(0.015, 0.03);
  if (beat == 168) {
    routine.dadBeats = {0, 1, 2, 3};
    routine.bfBeats = {0, 1, 2, 3};
  } else if (beat == 200) {
    // The two take turns again: one on beats 0 and 2, the other on 1 and 3.
    routine.dadBeats = {0, 2};
    routine.bfBeats = {1, 3};
  }
}

// ---- vervain: the opponent's laugh -----------------------------------------

void vervainLaugh(SongEventHost& host, const BeatCount& count) {
  if (count.beat == 264) {
    // The flag is static, so it holds for all characters and not just the opponent. It stays set
    // for six beats, until beat 270 clears it.
    Character::overrideAnim = true;
    host.opponent().playAnim("laugh", true, false);
  } else if (count.beat == 270) {
    Character::overrideAnim = false;
  }
}

void vervainLaughSound(SongEventHost&, int step) {
  // At four steps a beat, step 1048 is beat 262, two beats ahead of the laugh animation.
  if (step == 1048) flx::G::sound().play(Paths::music("EmmiLaugh"));
}

// ---- Hopsalot: the player cheers every eighth beat handled ------------------

void hopsalotCheer(SongEventHost& host, const BeatCount& count) {
  // Totals of 7, 15, 23 and so on match: the last of each eight, counting from 0.
  if (count.totalBeats % 8 == 7) host.player().playAnim("hey", true);
}

// ---- " Zesty ": the bops' period and the dance beats by stretches --------------

void zestyStretches(SongEventHost& host, int totalBeats) {
  BeatRoutine& routine = host.routine();
  // Each case sets fixed values and adds nothing up, so handling the same total again does no
  // harm. The stretches are 16 to 47, 48 to 79, 80 to 111, and 112 to the end.
  switch (totalBeats) {
    case 16:
      routine.camZooming = true;
      routine.bopSpeed = 2;
      routine.dadBeats = {0, 2};
      routine.bfBeats = {1, 3};
      break;
    case 48:
    case 112:
      routine.bopSpeed = 1;
      routine.dadBeats = {0, 1, 2, 3};
      routine.bfBeats = {0, 1, 2, 3};
      break;
    case 80:
      routine.bopSpeed = 2;
      routine.dadBeats = {0, 2};
      routine.bfBeats = {1, 3};
      break;
    default:
      break;
  }
}

// A name without exactName has to be written in lower case here, because the comparison lowers
// only the song's name. Hooks that an entry leaves out keep their defaults.
const std::array<SongEvents, 8> kSongEvents = {{
    {.name = "canned",
     .openingBeat = cannedZoomsAndThrow,
     .closingBeat = cannedSecondCountdown,
     .runsOn = true},
    {.name = "flamebrain", .openingBeat = flamebrainHudAndBars},
    {.name = "intoxication", .openingBeat = intoxicationCloseUps},
    {.name = "matriarch", .middleBeat = matriarchStretch},
    {.name = "vervain", .closingBeat = vervainLaugh, .step = vervainLaughSound, .runsOn = true},
    {.name = "Hopsalot", .exactName = true, .closingBeat = hopsalotCheer},
    {.name = " Zesty ", .exactName = true, .frame = zestyStretches},
    {.name = "tutorial", .turnZooms = TurnZooms{.toPlayer = 1, .toOpponent = 1.3}},
}};

// Changes only A to Z and does not depend on the locale.
char lowerCased(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool names(const SongEvents& events, std::string_view name) {
  // Capitals and spaces count here, so " Zesty " matches only with both of its spaces.
  if (events.exactName) return name == events.name;
  // Lengths have to agree as well: "Tutorial" matches "tutorial", but "tutorial2" does not.
  return std::ranges::equal(name, events.name, [](char a, char b) { return lowerCased(a) == b; });
}

}  // namespace

const SongEvents* findSongEvents(std::string_view name) {
  const auto found = std::ranges::find_if(kSongEvents, [name](const SongEvents& events) { return names(events, name); });
  // Points into the constant table, so the result stays valid and the caller must not free it. A
  // song without an entry gives null.
  return found == kSongEvents.end() ? nullptr : &*found;
}

}  // namespace play
