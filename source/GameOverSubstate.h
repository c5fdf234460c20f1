#pragma once
// The screen of an emptied health bar: only the player's figure, dying, the
// world camera drifting onto it, a loss sound and then a looping tune. ACCEPT
// retries the song in a new play state (once: the confirm pose and sound,
// then a fade to black); BACK leaves for the story menu or free play. The
// evil mansion has its own figure, sounds and tune.
#include <memory>
#include <string>
#include <string_view>

#include "Boyfriend.h"
#include "MusicBeatSubstate.h"
#include "play/PlayStateExit.h"
#include "flx/display/Object.h"
#include "flx/timer/Timer.h"

class GameOverSubstate : public MusicBeatSubstate {
 public:
  /// (x, y): the player figure's position; (camX, camY): the camera target's.
  GameOverSubstate(double x, double y, double camX, double camY);

  std::string_view stateName() const override { return "GameOverSubstate"; }

  /// The suffix of the screen's sounds and the figure's key on `stage`.
  struct Variant {
    std::string stageSuffix;
    std::string character;
  };
  static Variant variantFor(const std::string& stage);

  /// The voice lines of the song "Glamour", one of which plays with the tune.
  static constexpr int glamourDeathLines = 21;

  std::shared_ptr<Boyfriend> bf;
  std::shared_ptr<flx::Object> camFollow;
  std::string stageSuffix;
  /// The retry has been chosen.
  bool isEnding = false;
  /// The one switch away from the play state.
  play::PlayStateExit exit;

  void update(double elapsed) override;
  /// The retry: the confirm pose and sound, then the fade and a new play
  /// state. Only the first call counts.
  void endBullshit();

 private:
  /// BACK: the story menu in a story week, else free play; the tune stops.
  void leaveToMenu();
  void startGameOverTune();
  /// Before the fade; stops with the screen.
  std::shared_ptr<flx::Timer> fadeDelay_ = std::make_shared<flx::Timer>(*this);
};
