/*
 * Builds the main menu and turns keys and mouse events into one index, `selected`, which picks
 * both the highlighted button and the screen to open. Keys are read in update, while clicks and
 * hovers arrive through callbacks registered at the end of create. Both routes meet in accept,
 * which sets `transitioning`, drops the mouse callbacks and switches screens when the chosen
 * button has finished flickering.
 */
#include "QuorvelMenu.h"

#include "FreeplayState.h"
#include "Paths.h"
#include "QuorvelStoryMenu.h"
#include "beat/FollowLoopingMusic.h"
#include "config/ConfigMenu.h"
#include "flx/addons/Backdrop.h"
#include "flx/addons/GridOverlay.h"
#include "flx/core/G.h"
#include "flx/input/Mouse.h"
#include "flx/input/MouseEventManager.h"
#include "flx/sound/SoundFrontEnd.h"
#include "flx/tween/Ease.h"
#include "flx/tween/Flicker.h"
#include "flx/tween/Tween.h"
#include "rt/Trace.h"
#include "sound/SoundEffects.h"
#include "title/TitleScreen.h"

// The IDs 0, 1 and 2 must match the order of `choices`, which accept indexes with `selected`. The
// factories run only when called, so no other screen is built along with the menu. `buttons_`
// copies the three pointers and so has to be declared after them.
QuorvelMenu::QuorvelMenu()
    : storyMode(std::make_shared<QuorvelMenuButton>(31, 20, "menu/storyMode", 360, 670, 0)),
      freeplay(std::make_shared<QuorvelMenuButton>(405, 20, "menu/freeplay", 360, 430, 1)),
      options(std::make_shared<QuorvelMenuButton>(405, 460, "menu/settings", 341, 230, 2)),
      choices{[] { return std::make_shared<QuorvelStoryMenu>(); }, [] { return std::make_shared<FreeplayState>(); },
              [] { return std::make_shared<config::ConfigMenu>(); }},
      buttons_{storyMode, freeplay, options} {}

void QuorvelMenu::create() {
  MusicBeatState::create();

  // Each button grows and shrinks towards the gap between the three.
  storyMode->origin.x += storyMode->width / 2;
  // From a centred origin, half a size reaches an edge. Story mode spans x 31 to 391 and keeps its
  // right edge fixed; free play keeps its bottom left corner (405, 450) and options its top left
  // corner (405, 460).
  freeplay->origin.x -= freeplay->width / 2;
  freeplay->origin.y += freeplay->height / 2;
  options->origin.x -= options->width / 2;
  options->origin.y -= options->height / 2;

  auto& sound = flx::G::sound();
  // Music that is already playing carries on; it is started only when there is none or it has
  // stopped.
  if (!sound.music || !sound.music->playing()) {
    sound.playMusic(Paths::music(title::TitleScreen::titleMusic), 0.75, true);
  }

  // The tile is two 75 pixel cells each way, so the checker pattern repeats without a seam.
  auto backdrop = std::make_shared<flx::Backdrop>(
      flx::GridOverlay::createGrid(75, 75, 150, 150, true, 0xFF584D7A, 0xFF2B2423));
  backdrop->velocity.set(-20, 20);

  auto gradient = std::make_shared<flx::Sprite>(0, 0, Paths::image("menu/gradient"));
  // Multiplying darkens what lies beneath, so the gradient is added right after the backdrop and
  // before the buttons.
  gradient->blend = flx::BlendMode::MULTIPLY;

  logo = std::make_shared<flx::Sprite>(770, 20, Paths::image("menu/logo"));

  // Buttons begin in the selected look, so the two that are not the initial choice are shrunk
  // almost at once.
  freeplay->deselect(0.01);
  options->deselect(0.01);

  doodles = std::make_shared<flx::Sprite>(795, 457);
  doodles->loadGraphic(Paths::image("menu/doodles"), true, 450, 250);
  doodles->animation.randomFrame();
  // Starts at 795 + 560 = 1355 and slides back to 795.
  doodles->x += 560;
  flx::Tween::tween(doodles, {{"x", 795}}, 1.5, {.ease = flx::Ease::quintOut});

  add(backdrop);
  add(gradient);
  add(logo);
  add(storyMode);
  add(freeplay);
  add(options);
  flx::G::mouse().setVisible(true);

  QuorvelMenuButton::listenToMouse(
      buttons_, [this](QuorvelMenuButton& pressed) { onClick(pressed); },
      [this](QuorvelMenuButton& hovered) { onHover(hovered); });
  // The last argument turns pixel-perfect testing off, so a press on a transparent spot between
  // the doodles counts too.
  flx::G::mouseEvents().add<flx::Sprite>(doodles, [this](flx::Sprite& pressed) { what(pressed); }, nullptr,
                                         nullptr, nullptr, false, true, false);

  add(doodles);
}

void QuorvelMenu::update(double elapsed) {
  MusicBeatState::update(elapsed);
  followLoopingMusic(*this);

  const bool left = controls().LEFT_P();
  const bool right = controls().RIGHT_P();
  const bool up = controls().UP_P();
  const bool down = controls().DOWN_P();
  // Each key names a fixed button instead of stepping: LEFT on story mode stays there, replaying
  // the sound and restarting the growth.
  if ((left || right || up || down) && !transitioning) {
    // Of several presses in one frame DOWN wins over LEFT, LEFT over RIGHT
    // and UP.
    if (right || up) selected = 1;
    if (left) selected = 0;
    if (down) selected = 2;
    playSound("scrollMenu");
    showSelection();
  }

  // Checked after the direction keys, so a direction and ACCEPT in the same frame open the newly
  // selected screen.
  if (controls().ACCEPT() && !transitioning) accept();

  // accept has set `transitioning` by now, so BACK in the same frame as ACCEPT does nothing.
  if (controls().BACK() && !transitioning) {
    transitioning = true;
    playSound("cancelMenu");
    switchState(std::make_shared<title::TitleScreen>());
  }
}

void QuorvelMenu::showSelection() { QuorvelMenuButton::selectOnly(buttons_, selected); }

// Expects `selected` to be 0 to 2, as it indexes `choices` directly.
void QuorvelMenu::accept() {
  const Choice& choice = choices[static_cast<std::size_t>(selected)];
  flx::G::mouse().setVisible(false);
  transitioning = true;
  playSound("confirmMenu");
  // No hover or click can change `selected` while the button flickers.
  flx::G::mouseEvents().removeAll();

  // Story mode keeps the menu music going into the story menu.
  if (selected != 0 && flx::G::sound().music) flx::G::sound().music->stop();
  for (const auto& button : buttons_) {
    if (button->ID == selected) {
      // The chosen button flickers for 1 second and ends hidden; only then is the next screen
      // made. The others have faded out by 0.4 seconds.
      flx::Flicker::flicker(button, 1.0, 0.06, false, false,
                            [this, make = choice](flx::Flicker&) { switchState(make()); }, this);
    } else {
      flx::Tween::tween(button, {{"alpha", 0}}, 0.4, {.ease = flx::Ease::quadOut});
    }
  }
}

void QuorvelMenu::onClick(QuorvelMenuButton& button) {
  if (transitioning) return;
  selected = button.ID;
  accept();
}

void QuorvelMenu::onHover(QuorvelMenuButton& button) {
  selected = button.ID;
  // Reads the button's flag before showSelection sets it, so re-entering the selected button is
  // silent.
  if (!button.selected) playSound("scrollMenu");
  showSelection();
}

void QuorvelMenu::what(flx::Sprite&) {
  ++clickCount;
  // The tenth press plays the sound and unregisters the doodles, so the count stops at 10.
  if (clickCount == 10) {
    playSound("what2");
    flx::G::mouseEvents().remove(doodles);
  }
}

void QuorvelMenu::beatHit() {
  MusicBeatState::beatHit();
  TRACE("QuorvelMenu BeatHit");
}
