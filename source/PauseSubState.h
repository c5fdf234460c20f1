#pragma once
// The pause menu over the play state: a dimmed screen, the title and the
// character picture sliding in, its own music fading in from a random point
// of its first half, and the items one at a time in a sideways carousel of
// large letters. LEFT and RIGHT move through the items and ACCEPT chooses
// one; there is no way back but "Resume" or an item that restarts or leaves
// the play state.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Alphabet.h"
#include "MusicBeatSubstate.h"
#include "play/PlayStateExit.h"
#include "flx/display/Group.h"
#include "flx/sound/Sound.h"
#include "flx/display/Sprite.h"

class PauseSubState : public MusicBeatSubstate {
 public:
  /// The play state passes its player character's position; it is not used.
  PauseSubState(double x, double y);

  std::string_view stateName() const override { return "PauseSubState"; }

  std::shared_ptr<flx::Group<Alphabet>> grpMenuShit;
  std::shared_ptr<flx::Sprite> emmi;
  std::shared_ptr<flx::Sprite> pause;
  /// The item labels in display order; fixed for the life of one menu.
  std::vector<std::string> menuItems;
  int curSelected = 0;
  std::shared_ptr<flx::Sound> pauseMusic;
  /// Once an item has restarted or left the play state, input is ignored.
  play::PlayStateExit exit;

  /// The items of a story week, of free play and of a chart test from a
  /// section.
  static std::vector<std::string> itemsFor(bool isStoryMode, bool sectionStart);

  void update(double elapsed) override;
  /// Stops the pause music with the menu.
  void destroy() override;

  /// Moves the selection, wrapping at both ends.
  void changeSelection(int change = 0);
  /// Closes the menu; without the frame-rate cap setting the rate stays 144.
  void unpause();

 private:
  void choose(const std::string& label);
  /// The engine's reset of the play state: a new one, without a transition.
  void restart();
};
