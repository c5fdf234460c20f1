/*
 * Runs the death screen from the figure's fall to the one switch away. The constructor places the
 * figure, plays the loss sound and starts the camera target's drift; update then polls input,
 * starts the tune when the fall ends and keeps the song clock on the music. A retry passes through
 * a timer and a camera fade before it asks for the switch, while BACK asks for it at once.
 */
#include "GameOverSubstate.h"

#include "Conductor.h"
#include "FreeplayState.h"
#include "Paths.h"
#include "PlayState.h"
#include "QuorvelStoryMenu.h"
#include "flx/camera/CameraFrontEnd.h"
#include "flx/core/Color.h"
#include "flx/core/G.h"
#include "flx/core/Random.h"
#include "flx/sound/SoundFrontEnd.h"
#include "flx/tween/Ease.h"
#include "flx/tween/Tween.h"
#include "rt/Str.h"
#include "sound/SoundEffects.h"

// The suffix is appended to sound names: on "mansionevil" the tune is "gameOver-evil", elsewhere
// "gameOver".
GameOverSubstate::Variant GameOverSubstate::variantFor(const std::string& stage) {
  if (stage == "mansionevil") return {"-evil", "bf-evil"};
  return {"", "bf"};
}

GameOverSubstate::GameOverSubstate(double x, double y, double camX, double camY) {
  const Variant variant = variantFor(PlayState::curStage);
  stageSuffix = variant.stageSuffix;

  // The clock still holds the song's time; it stays at 0 until update can read a playing tune.
  Conductor::songPosition = 0;

  bf = Boyfriend::create(x, y, variant.character);
  add(bf);

  camFollow = std::make_shared<flx::Object>(camX, camY, 1, 1);
  add(camFollow);
  const flx::Point midpoint = bf->getGraphicMidpoint();
  // The target rests for 0.5 s and then moves for 3 s, so it arrives 3.5 s after the screen is
  // built.
  flx::Tween::tween(camFollow, {{"x", midpoint.x}, {"y", midpoint.y}}, 3,
                    {.ease = flx::Ease::quintOut, .startDelay = 0.5});

  playSound("xkq_loss_sfx" + stageSuffix);
  // At 100 BPM a beat lasts 600 ms.
  Conductor::changeBPM(100);

  const auto& camera = flx::G::camera();
  camera->scroll.set(0, 0);
  camera->follow(nullptr);

  bf->playAnim("firstDeath");
}

void GameOverSubstate::update(double elapsed) {
  MusicBeatSubstate::update(elapsed);

  flx::G::camera()->follow(camFollow, flx::Camera::FollowStyle::LOCKON);

  // A retry asks for its switch only when the fade ends, so BACK still works during the delay and
  // the fade.
  if (!exit.requested()) {
    if (controls().ACCEPT()) endBullshit();
    if (controls().BACK()) leaveToMenu();
  }

  // The name is checked too, so the end of "deathConfirm" does not start the looping tune again.
  if (bf->animation.name() == "firstDeath" && bf->animation.finished()) startGameOverTune();

  const auto& music = flx::G::sound().music;
  if (music && music->playing()) Conductor::songPosition = music->time();
}

void GameOverSubstate::leaveToMenu() {
  if (flx::G::sound().music) flx::G::sound().music->stop();
  if (PlayState::isStoryMode) {
    exit.to(PlayState::instance, std::make_shared<QuorvelStoryMenu>());
  } else {
    exit.to(PlayState::instance, std::make_shared<FreeplayState>());
  }
}

void GameOverSubstate::startGameOverTune() {
  // A chart without a song title compares as "" and plays no voice line.
  if (rt::toLowerCase(PlayState::SONG.get("song").asString().value_or("")) == "glamour") {
    const int line = flx::G::random().int_(1, glamourDeathLines);
    playSound("death/emmi" + std::to_string(line));
  }
  flx::G::sound().playMusic(Paths::music("gameOver" + stageSuffix), 1, true);
}

void GameOverSubstate::endBullshit() {
  if (isEnding) return;
  isEnding = true;
  bf->playAnim("deathConfirm", true);
  if (flx::G::sound().music) flx::G::sound().music->stop();
  flx::G::sound().play(Paths::music("gameOverEnd" + stageSuffix));

  // With the 1.2 s fade, the switch comes about 1.6 s after ACCEPT.
  fadeDelay_->start(0.4, [this](flx::Timer&) {
    // The camera is not this screen's: its callback holds the screen weakly.
    std::weak_ptr<flx::Basic> screen = weak_from_this();
    flx::G::camera()->fade(flx::Color::BLACK, 1.2, false, [screen] {
      if (auto alive = std::static_pointer_cast<GameOverSubstate>(screen.lock())) {
        alive->exit.to(PlayState::instance, std::make_shared<PlayState>());
      }
    });
  });
}
