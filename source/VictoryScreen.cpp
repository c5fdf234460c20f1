/*
 * Runs as a chain of delayed steps: create lays everything out with the picture and prompt
 * invisible, the end of the picture's fade calls startTyping, and the end of the typing sets
 * canExit and fades in the prompt. update ignores ENTER until canExit is set.
 */
#include "VictoryScreen.h"

#include "Paths.h"
#include "QuorvelMenu.h"
#include "flx/addons/Backdrop.h"
#include "flx/core/Color.h"
#include "flx/core/G.h"
#include "flx/input/KeyCode.h"
#include "flx/input/Keyboard.h"
#include "flx/sound/SoundFrontEnd.h"
#include "flx/tween/Ease.h"
#include "flx/tween/Tween.h"
#include "sound/SoundEffects.h"
#include "widgets/BottomPrompt.h"

// Both ends are tested first, so what remains is 1 to 25: 25 misses still give NORMAL and 26 give
// BAD.
VictoryScreen::Result VictoryScreen::resultFor(int misses) {
  if (misses == 0) {
    return {"victoryScreen/GOOD",
            "You popped open a soda from the vending machine. It was the most delicate pop you'd ever tasted. "
            "Beautiful."};
  }
  if (misses > 25) {
    return {"victoryScreen/BAD",
            "You popped open a soda from the vending machine. It tasted like dogshit. Do better."};
  }
  return {"victoryScreen/NORMAL", "You popped open a soda from the vending machine. It was a perfectly fine pop."};
}

void VictoryScreen::create() {
  MusicBeatState::create();
  flx::SoundFrontEnd::cache(Paths::sound("shit"));

  auto bg = std::make_shared<flx::Backdrop>(Paths::image("victoryScreen/piss"), 1, 1, true, true);
  bg->velocity.set(8, 8);
  bg->antialiasing = true;
  add(bg);

  const Result result = resultFor(misses);
  picture = std::make_shared<flx::Sprite>(0, 0, Paths::image(result.picture));
  string = result.description;
  picture->setGraphicSize(picture->width * 0.3);
  // The hitbox must take the scaled size before screenCenter, which places the picture by it; the
  // description then takes its x and width from the result.
  picture->updateHitbox();
  picture->screenCenter();
  picture->antialiasing = true;
  picture->setAlpha(0);
  add(picture);

  skipText = std::make_shared<BottomPrompt>("Press ENTER to go back to the menu.\n");
  add(skipText);
  skipText->setAlpha(0);

  description = std::make_shared<flx::TypeText>(picture->x, picture->y + 50, static_cast<int>(picture->width),
                                                string, 24);
  description->setFont(BottomPrompt::font);
  description->screenCenter(flx::Axes::Y);
  // Added after the centring, which would otherwise overwrite the shift.
  description->y += 200;
  description->sounds = {flx::G::sound().load(Paths::sound("pixelText"), 0.6)};
  description->color = flx::Color::WHITE;
  description->finishSounds = true;
  add(description);

  // The delay and the one-second fade together put the start of the typing about three seconds in.
  flx::Tween::tween(picture, {{"alpha", 1}}, 1,
                    {.ease = flx::Ease::smoothStepIn,
                     .startDelay = 2,
                     .owner = this,
                     .onComplete = [this](flx::Tween&) { startTyping(); }});
}

void VictoryScreen::startTyping() {
  playSound("shit");
  description->start(0.04, true);
  description->completeCallback = [this] {
    canExit = true;
    flx::Tween::tween(skipText, {{"alpha", 1}}, 1, {.ease = flx::Ease::smoothStepOut});
  };
}

void VictoryScreen::update(double elapsed) {
  MusicBeatState::update(elapsed);
  if (leaving || !canExit || !flx::G::keys().justPressed(flx::Key::ENTER)) return;
  // Set before the switch, because the screen may go on updating while the out-transition plays
  // and a second ENTER would ask again.
  leaving = true;
  switchState(std::make_shared<QuorvelMenu>());
}
