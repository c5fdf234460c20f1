/*
 * Builds the title scene in create(), which must run before the other methods because they use the
 * sprites it makes. From then on update() polls the keys and beatHit() moves the logo and the
 * dancer. A confirm goes from update() to confirm(), which starts a timer whose callback switches
 * to the menu. `transitioning` links the two: confirm() sets it, update() tests it, and nothing
 * here sets it back.
 */
#include "title/TitleScreen.h"

#include <vector>

#include "Conductor.h"
#include "Paths.h"
#include "QuorvelMenu.h"
#include "beat/FollowLoopingMusic.h"
#include "config/ConfigMenu.h"
#include "flx/camera/CameraFrontEnd.h"
#include "flx/core/Color.h"
#include "flx/core/G.h"
#include "flx/input/KeyCode.h"
#include "flx/input/Keyboard.h"
#include "flx/sound/SoundFrontEnd.h"
#include "flx/timer/Timer.h"
#include "rt/Trace.h"
#include "sound/SoundEffects.h"
#include "transition/BasicTransition.h"

namespace title {

namespace {

const char* const kDanceLeft = "danceLeft";
const char* const kDanceRight = "danceRight";

// The sprite comes back with its frames but no animation, so callers add theirs before they call
// play().
std::shared_ptr<flx::Sprite> atlasSprite(double x, double y, std::string_view key) {
  auto sprite = std::make_shared<flx::Sprite>(x, y);
  sprite->setFrames(Paths::getSparrowAtlas(key));
  sprite->antialiasing = true;
  return sprite;
}

}  // namespace

double TitleScreen::tempoOf(const std::string& key) {
  if (key == "menuTheme") return 102;
  if (key == "brennocLoop") return 158;
  if (key == "popMenu") return 109;
  return 0;
}

void TitleScreen::create() {
  // A plain transition: the title comes in with nothing shown.
  customTransIn = std::make_shared<transition::BasicTransition>();
  MusicBeatState::create();

  _emitter = std::make_shared<flx::Emitter>(-1000, 1500);
  _emitter->width = 3500;
  _emitter->launchMode = flx::EmitterMode::SQUARE;
  _emitter->velocity.set(-50, -150, 50, -750, -100, 0, 100, -100);
  _emitter->scale.set(0.75, 0.75, 3, 3, 0.75, 0.75, 1.5, 1.5);
  _emitter->drag.set(0, 0, 0, 0, 5, 5, 10, 10);
  _emitter->lifespan.set(3, 5);
  _emitter->loadParticles(Paths::image("menu/title/potions"), 500, 16);
  // Magnified up to three times: smoothed, or their edges show in steps.
  _emitter->forEach([](const std::shared_ptr<flx::Particle>& potion) { potion->antialiasing = true; });
  // The interval is drawn once, here. With a potion every 0.1 to 0.2 s and lives of 3 to 5 s,
  // about 50 are alive at most, well within the 500 loaded.
  _emitter->start(false, flx::G::random().float_(0.1, 0.2), 100000);
  add(_emitter);

  auto bg = std::make_shared<flx::Sprite>(0, 0, Paths::image("menu/title/gradiant"));
  bg->antialiasing = true;
  bg->updateHitbox();

  logoBl = atlasSprite(0, 0, "logoBumpin");
  logoBl->animation.addByPrefix("bump", "titleScreen", 24, true);
  logoBl->animation.play("bump");
  logoBl->updateHitbox();

  gfDance = atlasSprite(0, 0, "gfDanceTitle");
  // These 16 frames last about 0.67 s at 24 a second, while a beat at popMenu's 109 a minute comes
  // every 0.55 s, so the next beat cuts the step short.
  gfDance->animation.addByIndices(kDanceLeft, "gfDance", {30, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14},
                                  "", 24, false);
  gfDance->animation.addByIndices(kDanceRight, "gfDance",
                                  {15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29}, "", 24, false);
  gfDance->scale.set(1.3, 1.3);
  gfDance->updateHitbox();
  gfDance->screenCenter();
  // Set after screenCenter(), so only the vertical centring lasts.
  gfDance->x = 720;
  gfDance->animation.play(kDanceLeft);

  // Drawn above the emitter, which was added first.
  add(bg);
  add(gfDance);
  add(logoBl);

  titleText = atlasSprite(100, flx::G::height() * 0.8, "titleEnter");
  titleText->animation.addByPrefix("idle", "Press Enter to Begin", 24, true);
  titleText->animation.addByPrefix("press", "ENTER PRESSED", 24, true);
  titleText->animation.play("idle");
  titleText->updateHitbox();
  add(titleText);

  startMusic();

  flx::G::camera()->flash(flx::Color::WHITE, 1);
  config::ConfigMenu::startSong = true;
}

// Music that is still playing is left alone, so entering the title does not restart a song carried
// over from another screen.
void TitleScreen::startMusic() {
  auto& sound = flx::G::sound();
  if (!sound.music) {
    // First entry after launch: the clock keeps the tempo it has.
    sound.playMusic(Paths::music(titleMusic), 0.75, true);
  } else if (!sound.music->playing()) {
    sound.playMusic(Paths::music(titleMusic), 0.75, true);
    // For "popMenu" this sets 109. A key without a tempo gives 0, which must not reach the clock,
    // so the old tempo stays.
    if (const double tempo = tempoOf(titleMusic); tempo > 0) Conductor::changeBPM(tempo);
  }
}

void TitleScreen::update(double elapsed) {
  followLoopingMusic(*this);
  if (flx::G::keys().justPressed(flx::Key::F)) flx::G::setFullscreen(!flx::G::fullscreen());
  if ((controls().ACCEPT() || controls().PAUSE()) && !transitioning) confirm();
  MusicBeatState::update(elapsed);
}

void TitleScreen::confirm() {
  titleText->animation.play("press");
  flx::G::camera()->flash(flx::Color::WHITE, 1);
  playSound("confirmMenu", 0.7);
  playSound("quorvel", 1);
  transitioning = true;
  // update() keeps running during these two seconds, and `transitioning` stops a further press
  // from starting a second timer.
  std::make_shared<flx::Timer>(*this)->start(2, [this](flx::Timer&) { switchState(std::make_shared<QuorvelMenu>()); });
}

void TitleScreen::beatHit() {
  MusicBeatState::beatHit();
  // The bump loops on its own; the forced restart puts it back in step with the beat.
  logoBl->animation.play("bump", true);
  // Flipped before it is read: the first beat turns false into true and plays danceRight, which
  // follows the danceLeft started in create().
  danceLeft = !danceLeft;
  gfDance->animation.play(danceLeft ? kDanceRight : kDanceLeft, true);
  TRACE("titlebeat");
}

}  // namespace title
