#pragma once
// The main menu: three picture buttons (story mode, free play, settings)
// over a drifting checker backdrop, a logo and a strip of doodles. The
// direction keys and the mouse share one selection; ACCEPT or a click leads
// to the chosen screen, BACK returns to the title screen.
#include <array>
#include <functional>
#include <memory>
#include <string>

#include "MusicBeatState.h"
#include "QuorvelMenuButton.h"
#include "flx/core/State.h"
#include "flx/display/Sprite.h"

class QuorvelMenu : public MusicBeatState {
 public:
  /// Makes the screen a button leads to.
  using Choice = std::function<std::shared_ptr<flx::State>()>;

  /// Builds the three buttons (their images load here, before create).
  QuorvelMenu();

  std::shared_ptr<QuorvelMenuButton> storyMode;
  std::shared_ptr<QuorvelMenuButton> freeplay;
  std::shared_ptr<QuorvelMenuButton> options;
  /// 0 story mode, 1 free play, 2 settings.
  int selected = 0;
  std::shared_ptr<flx::Sprite> logo;
  std::shared_ptr<flx::Sprite> doodles;
  /// Set once the menu is being left; keys and clicks are ignored then.
  bool transitioning = false;
  /// Presses on the doodles.
  int clickCount = 0;
  /// By button index: the story menu, free play, the settings menu.
  std::array<Choice, 3> choices;

  std::string_view stateName() const override { return "QuorvelMenu"; }
  void update(double elapsed) override;
  void create() override;
  void beatHit() override;

  /// Leaves towards the button in `selected`.
  void accept();
  /// Mouse down on a button: select it and accept.
  void onClick(QuorvelMenuButton& button);
  /// Pointer onto a button: select it.
  void onHover(QuorvelMenuButton& button);
  /// Mouse down on the doodles.
  void what(flx::Sprite& pressed);

 private:
  /// Selects the button of `selected` and deselects each other one that is
  /// selected.
  void showSelection();

  std::array<std::shared_ptr<QuorvelMenuButton>, 3> buttons_;
};
