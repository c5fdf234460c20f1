/*
 * Measures the player's timing offset by comparing key taps with the beats of a song and storing
 * the mean distance. create builds the screen, and the end of its fade calls startSong. From then
 * on update takes the song's position each frame and uses it to start the count-in, admit taps and
 * schedule the ending. A leave key or the ending timer goes through endSong, which fades the texts
 * and then calls exit; the end of the song calls exit directly. Flags keep these steps from
 * running twice.
 */
#include "config/AutoOffsetState.h"

#include "Conductor.h"
#include "Paths.h"
#include "config/Config.h"
#include "config/ConfigMenu.h"
#include "config/OptionsLook.h"
#include "flx/camera/Camera.h"
#include "flx/camera/CameraFrontEnd.h"
#include "flx/core/G.h"
#include "flx/core/Random.h"
#include "flx/input/KeyCode.h"
#include "flx/input/Keyboard.h"
#include "flx/sound/SoundFrontEnd.h"
#include "flx/tween/Ease.h"
#include "flx/tween/Tween.h"
#include "rt/Num.h"
#include "rt/Trace.h"
#include "sound/SoundEffects.h"

namespace config {

namespace {

// One beat at the 100 bpm set in create: 60000 / 100. The times below are tied to it and must
// change with the tempo.
constexpr double kBeatMs = 600;
constexpr double kCountInMs = 2400;
// Half a beat before the beat at 4800 ms, so an early tap on that beat still counts. The window
// closes half a beat after the one at 43200 ms.
constexpr double kTapWindowStart = 4500;
constexpr double kTapWindowEnd = 43500;
constexpr double kAutoEndMs = 43200;

const std::array<const char*, 4> kCountIn{"intro3", "intro2", "intro1", "introGo"};

std::string offsetLine(int ms) { return "OFFSET\n" + std::to_string(ms) + "ms\n"; }
std::string previousLine(int ms) { return "PREVIOUS\n" + std::to_string(ms) + "ms\n"; }

}  // namespace

AutoOffsetState::AutoOffsetState()
    : easterEgg(flx::G::random().float_(0, 100) < 1),
      font{Paths::font("Grooval-Bold", "otf"), Paths::font("vcr")} {}

void AutoOffsetState::create() {
  Conductor::changeBPM(100);
  Conductor::songPosition = 0;
  if (auto& music = flx::G::sound().music) music->setVolume(0);

  // The sounds of the variant drawn at construction, before the settings
  // menu's choice applies.
  for (const char* key : kCountIn) flx::SoundFrontEnd::cache(Paths::sound(key + suffix()));

  // Any value other than -1 and 1 leaves the random draw as it is.
  if (forceEasterEgg == -1) easterEgg = false;
  if (forceEasterEgg == 1) easterEgg = true;

  // Stored by the flush of exit.
  if (easterEgg) Config::storePixelCalibrationSeen(true);

  buildBackground();
  add(bg);
  buildSpeaker();
  add(speakers);

  const std::string& resultFont = font[easterEgg ? 1 : 0];
  offsetText = makeFixedText(0, 235, 1280, "", 58, resultFont, flx::TextAlign::CENTER);
  previousText = makeFixedText(0, 400, 1280, "", 58, resultFont, flx::TextAlign::CENTER);
  for (const auto& text : {offsetText, previousText}) {
    text->setBorderSize(3);
    text->setBorderQuality(1);
    text->setAlpha(0);
  }
  descText = makeFixedText(320, 540, 640, "Tap any key to the beat of the music!\n", 40, Paths::font("vcr"),
                           flx::TextAlign::CENTER);
  descText->setBorderSize(2);
  descText->setBorderQuality(1);
  descText->setAlpha(0);

  add(offsetText);
  add(previousText);
  add(descText);
  offsetText->setText(offsetLine(offsetCalc));
  previousText->setText(previousLine(0));

  // The song waits for the fade to finish; until startSong sets `started`, update ignores the
  // keys.
  flx::G::camera()->fade(flx::Color::BLACK, 0.5, true, [this] { startSong(); });

  MusicBeatState::create();
}

void AutoOffsetState::buildBackground() {
  if (easterEgg) {
    bg = std::make_shared<flx::Sprite>(0, 0, Paths::image("vantor/offsetBG-pixel"));
    bg->antialiasing = false;
    // The hitbox is updated after scaling because screenCenter below works from the sprite's width
    // and height.
    bg->setGraphicSize(static_cast<int>(bg->width * 6));
    bg->updateHitbox();
  } else {
    bg = std::make_shared<flx::Sprite>(0, 0, Paths::image("vantor/offsetBG"));
    bg->antialiasing = true;
  }
  bg->screenCenter();
}

void AutoOffsetState::buildSpeaker() {
  if (easterEgg) {
    speakers->loadGraphic(Paths::image("vantor/speaker-pixel"), true, 102, 52);
    speakers->animation.add("idle", {0}, 24, false);
    // Ends on frame 0, the idle picture, so the speaker comes to rest without a return to "idle".
    speakers->animation.add("bump", {2, 2, 1, 0}, 24, false);
    speakers->antialiasing = false;
    speakers->setGraphicSize(static_cast<int>(speakers->width * 7));
    speakers->updateHitbox();
  } else {
    speakers->setFrames(Paths::getSparrowAtlas("vantor/speaker"));
    speakers->animation.addByPrefix("idle", "IDLE", 24, false);
    speakers->animation.addByPrefix("bump", "BUMP", 24, false);
    speakers->antialiasing = true;
  }
  speakers->animation.play("idle");
  speakers->screenCenter();
}

void AutoOffsetState::startSong() {
  const std::string song = Paths::music("offsetSong" + suffix());
  // Not looped, so that the song comes to an end and onComplete can close the screen.
  flx::Sound& music = flx::G::sound().playMusic(song, 1, false);
  started = true;
  // A missing song plays as silence of no length.
  if (music.length() <= 0) {
    songMissing_ = true;
    canExit = true;
    TRACE("config::AutoOffsetState: the calibration song ", song, " cannot be played; ESCAPE or ENTER leaves");
  } else {
    // The music outlives the screen; its end reaches the screen only while
    // the screen lives.
    music.onComplete = [screen = weak_from_this()] {
      if (auto alive = std::static_pointer_cast<AutoOffsetState>(screen.lock())) alive->exit();
    };
  }

  double delay = 0;
  for (const auto& text : {offsetText, previousText, descText}) {
    // Each text starts 10 pixels high and slides back to its place, 0.6 seconds after the one
    // before; endSong moves them up again.
    text->y -= 10;
    text->setAlpha(0);
    flx::Tween::tween(text, {{"y", text->y + 10}, {"alpha", 1}}, 0.4,
                      {.ease = flx::Ease::circOut, .startDelay = delay});
    delay += 0.6;
  }
}

void AutoOffsetState::update(double elapsed) {
  MusicBeatState::update(elapsed);

  if (started) {
    // Taken from the music rather than summed from `elapsed`, so taps are measured against what is
    // playing. Without a song this method leaves the position at the 0 set in create, short of the
    // tap window and the automatic end.
    if (!songMissing_) Conductor::songPosition = flx::G::sound().music->time();

    const flx::Keyboard& keys = flx::G::keys();
    if ((keys.justPressed(flx::Key::ESCAPE) || keys.justPressed(flx::Key::ENTER)) && canExit) {
      endOfSong = true;
      endSong();
    }

    // ESCAPE and ENTER also count as ANY, but leaving has already set endOfSong above, so that
    // press is not taken as a tap.
    if (keys.justPressed(flx::Key::ANY) && Conductor::songPosition >= kTapWindowStart &&
        Conductor::songPosition <= kTapWindowEnd && !ending && !endOfSong) {
      hitBeat();
    }

    // canExit doubles as the mark that the count-in has begun, so countdown runs once.
    if (!canExit && Conductor::songPosition >= kCountInMs) {
      canExit = true;
      countdown();
    }
  }

  // The delay of 2.4 seconds leaves the tap window open to its end, since endOfSong is set only
  // when the timer fires. The flag keeps later frames from starting the timer again.
  if (Conductor::songPosition >= kAutoEndMs && !endOfSong && !autoEndScheduled_) {
    autoEndScheduled_ = true;
    autoEndTimer_->start(2.4, [this](flx::Timer&) {
      endOfSong = true;
      endSong();
    });
  }
}

void AutoOffsetState::bump() { speakers->animation.play("bump", true); }

void AutoOffsetState::countdown() {
  playSound(kCountIn[0] + suffix(), 0.6);
  bump();
  // The first sound has just played, and the three loops play entries 1 to 3, one per beat. Begun
  // at 2400 ms, the last falls near 4200, a beat before the first one that counts.
  countdownTimer_->start(
      0.6,
      [this](flx::Timer& timer) {
        playSound(kCountIn[static_cast<std::size_t>(timer.elapsedLoops())] + suffix(), 0.6);
        bump();
      },
      3);
}

void AutoOffsetState::hitBeat() {
  ++hitBeats;
  int a = rt::stdInt(rt::modFloat(Conductor::songPosition, kBeatMs));
  // Measures to the nearest beat: a tap at 5350 ms is 550 past the beat at 4800, which becomes
  // -50, early for 5400. Results run from -300 to 299.
  if (a >= kBeatMs / 2) a -= static_cast<int>(kBeatMs);

  offsetTotal += a;
  // The mean of all taps so far: 50 and -20 give 15.
  offsetCalc = offsetTotal / hitBeats;

  offsetText->setText(offsetLine(offsetCalc));
  previousText->setText(previousLine(a));
  bump();

  TRACE("Add: ", a, "\nTotal: ", offsetTotal, "\noffsetCalc: ", offsetCalc);
}

void AutoOffsetState::endSong() {
  // A leave key and the ending timer can both get here; the second call must not start the fades
  // and the exit timer again.
  if (endSongStarted_) return;
  endSongStarted_ = true;
  double delay = 0;
  for (const auto& text : {descText, previousText, offsetText}) {
    flx::Tween::tween(text, {{"y", text->y - 10}, {"alpha", 0}}, 0.4,
                      {.ease = flx::Ease::circOut, .startDelay = delay});
    delay += 0.3;
  }
  exitTimer_->start(0.9, [this](flx::Timer&) { exit(); });
}

void AutoOffsetState::exit() {
  // Reached from the exit timer and from the song's end; only the first call stores the offset and
  // switches the screen.
  if (ending) return;
  if (auto& music = flx::G::sound().music) {
    music->fadeOut(0.4);
    // Cleared so that a song ending during the fade does not call back into this screen.
    music->onComplete = nullptr;
  }
  ending = true;

  // Only the offset changes; without the song, not even that.
  const double offset = songMissing_ ? Config::offset : offsetCalc;
  // The write takes all these settings together, so the others are handed back with their current
  // values. Leaving early stores the mean of the taps made until then.
  Config::write(offset, Config::accuracy, Config::healthMultiplier, Config::healthDrainMultiplier,
                Config::comboType, Config::downscroll, Config::noteGlow, Config::ghostTapType, Config::noFpsCap,
                Config::controllerScheme, Config::bgDim, Config::flashingLights);

  switchState(std::make_shared<ConfigMenu>());
}

}  // namespace config
