#pragma once
// The screen after start-up: potions rising behind a gradient, a logo that
// bumps and a dancer that steps on every beat of the menu music, and a
// "press enter" banner. F toggles full screen; ACCEPT or PAUSE confirms and,
// two seconds later, leaves for the main menu.
#include <memory>
#include <string>

#include "MusicBeatState.h"
#include "flx/addons/Emitter.h"
#include "flx/display/Sprite.h"

namespace title {

class TitleScreen : public MusicBeatState {
 public:
  /// The key of the menu music, which the menus and the end of a story
  /// week play as well.
  static inline const std::string titleMusic = "popMenu";

  std::shared_ptr<flx::Emitter> _emitter;
  std::shared_ptr<flx::Sprite> logoBl;
  std::shared_ptr<flx::Sprite> gfDance;
  /// Which half-dance the dancer plays on the next beat.
  bool danceLeft = false;
  std::shared_ptr<flx::Sprite> titleText;
  /// Set by the confirm; blocks a second one.
  bool transitioning = false;

  std::string_view stateName() const override { return "title::TitleScreen"; }
  void update(double elapsed) override;
  void create() override;
  void beatHit() override;

  /// The tempo the title gives the song clock when it restarts `key`, or 0
  /// for a key it has no tempo for.
  static double tempoOf(const std::string& key);

 private:
  void startMusic();
  void confirm();
};

}  // namespace title
