/*
 * Each pop-up is a new sprite that is placed, scaled, thrown upward with some random spread, added
 * to the group and handed to fadeOut, which removes and destroys it when its tween ends. The
 * scales and the positions are linked: setScales shifts the digit row and the break sign by their
 * scaled heights, so positions meant as final must be assigned after it. How long a pop-up stays
 * is taken from the Conductor's beat length when it is made.
 */
#include "ComboPopup.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "Conductor.h"
#include "Paths.h"
#include "config/Config.h"
#include "flx/core/G.h"
#include "flx/core/Random.h"
#include "flx/tween/Tween.h"
#include "flx/tween/VarTween.h"

namespace {

double entry(const std::vector<double>& values, std::size_t index) {
  return index < values.size() ? values[index] : 0;
}

int randomInt(int min, int max) { return flx::G::random().int_(min, max); }

}  // namespace

ComboPopup::ComboPopup(double x, double y, SheetInfo ratingInfo, SheetInfo numberInfo,
                       SheetInfo comboBreakInfo, const std::vector<double>& scales)
    : flx::SpriteGroup(x, y),
      ratingInfo(std::move(ratingInfo)),
      numberInfo(std::move(numberInfo)),
      comboBreakInfo(std::move(comboBreakInfo)) {
  // False because no offset has been added yet: taking back those of the default scales would
  // shift both rows. With 120-pixel digits at 0.6 the row moves down by 120 * 0.6 * 1.6 = 115.2.
  setScales(scales, false);
}

std::shared_ptr<ComboPopup> ComboPopup::forPlay(double playerX, double playerY,
                                                const std::shared_ptr<flx::Camera>& camHUD) {
  auto popups = std::make_shared<ComboPopup>(playerX - 250, playerY - 75,
                                             SheetInfo{Paths::image("ratings"), 403, 163, true},
                                             SheetInfo{Paths::image("numbers"), 100, 120, true},
                                             SheetInfo{Paths::image("comboBreak"), 348, 211, true});
  if (config::Config::comboType == 1) {
    popups->cameras = {camHUD};
    popups->setPosition(0, 0);
    popups->scrollFactor.set(0, 0);
    // Multiplies the scales the constructor has just set, so a rating goes from 0.7 to 0.56. It
    // has to come before the positions below, which overwrite the offsets it works out and are
    // plain screen coordinates because the group now sits at 0, 0.
    popups->setScales({0.8 * popups->ratingScale, popups->numberScale, 0.8 * popups->breakScale});
    popups->accelScale = 0.2;
    popups->velocityScale = 0.2;
    const bool down = config::Config::downscroll;
    popups->ratingPosition = down ? flx::Point(700, 80) : flx::Point(700, 510);
    popups->numberPosition = down ? flx::Point(320, 100) : flx::Point(320, 480);
    popups->breakPosition = down ? flx::Point(690, 85) : flx::Point(690, 465);
  }
  return popups;
}

void ComboPopup::setScales(const std::vector<double>& scales, bool replacePrevious) {
  // The old offsets can only be worked out from the old scales, so this must run before the scales
  // are replaced.
  if (replacePrevious) {
    numberPosition.y -= numberInfo.height * numberScale * 1.6;
    breakPosition.y += comboBreakInfo.height * breakScale * 0.5;
  }
  ratingScale = entry(scales, 0);
  numberScale = entry(scales, 1);
  breakScale = entry(scales, 2);
  numberPosition.y += numberInfo.height * numberScale * 1.6;
  breakPosition.y -= comboBreakInfo.height * breakScale * 0.5;
}

void ComboPopup::ratingPopup(const std::string& rating) {
  const auto found = std::find(ratingList.begin(), ratingList.end(), rating);
  if (found == ratingList.end()) return;
  auto popup = std::make_shared<flx::Sprite>(ratingPosition.x, ratingPosition.y);
  popup->loadGraphic(ratingInfo.graphic, true, ratingInfo.width, ratingInfo.height);
  // Cut to whole pixels: a 403-pixel frame at 0.7 is 282.1 wide and becomes 282.
  popup->setGraphicSize(std::trunc(popup->width * ratingScale));
  popup->antialiasing = ratingInfo.antialiasing;
  // A single still frame picked by the name's place in ratingList: "good" is frame 1.
  popup->animation.add("rating", {static_cast<int>(std::distance(ratingList.begin(), found))}, 0);
  popup->animation.play("rating");
  popup->acceleration.y = 250 * accelScale;
  // Y grows downward, so subtracting throws the sprite up and the acceleration then pulls it back.
  // A velocityScale of 0.2 turns the 100 to 130 into 20 to 26.
  popup->velocity.y -= randomInt(100, 130) * velocityScale;
  popup->velocity.x -= randomInt(-5, 5) * velocityScale;
  add(popup);
  // The factor turns milliseconds into seconds and takes three quarters of a beat: a crochet of
  // 600 gives 0.45 seconds before the fade.
  fadeOut(popup, Conductor::crochet * 0.00075);
}

void ComboPopup::comboPopup(int combo) {
  // A minus sign would otherwise reach the digit loop and ask for frame -3.
  if (combo < 0) return;
  const std::string digits = std::to_string(combo);
  for (std::size_t p = 0; p < digits.size(); ++p) {
    // Digits stand one scaled frame width apart without leading zeros: at 0.6 a combo of 125 has
    // its digits at 0, 60 and 120 from numberPosition.x.
    auto digit = std::make_shared<flx::Sprite>(
        numberPosition.x + numberInfo.width * numberScale * static_cast<double>(p), numberPosition.y);
    digit->loadGraphic(numberInfo.graphic, true, numberInfo.width, numberInfo.height);
    digit->setGraphicSize(std::trunc(digit->width * numberScale));
    digit->antialiasing = numberInfo.antialiasing;
    digit->animation.add("digit", {digits[p] - '0'}, 0);
    digit->animation.play("digit");
    add(digit);
    // Drawn anew for each digit, so the row breaks up as it falls.
    digit->acceleration.y = randomInt(150, 250) * accelScale;
    digit->velocity.y -= randomInt(100, 130) * velocityScale;
    digit->velocity.x = randomInt(-5, 5) * velocityScale;
    fadeOut(digit, Conductor::crochet * 0.00075);
  }
}

void ComboPopup::breakPopup() {
  auto sign = std::make_shared<flx::Sprite>(breakPosition.x, breakPosition.y);
  sign->loadGraphic(comboBreakInfo.graphic);
  sign->setGraphicSize(std::trunc(sign->width * breakScale));
  sign->antialiasing = comboBreakInfo.antialiasing;
  sign->acceleration.y = 300 * accelScale;
  sign->velocity.y -= randomInt(80, 130) * velocityScale;
  sign->velocity.x -= randomInt(-5, 5) * velocityScale;
  add(sign);
  // One and a half beats, twice as long as a rating or a digit stays.
  fadeOut(sign, Conductor::crochet * 0.0015);
}

void ComboPopup::fadeOut(const std::shared_ptr<flx::Sprite>& popup, double delay) {
  // A long song shows thousands of pop-ups: a faded one leaves the group
  // rather than staying in it dead.
  std::weak_ptr<flx::Sprite> faded = popup;
  flx::Tween::tween(popup, {{"alpha", 0}}, 0.2,
                    {.startDelay = delay, .owner = this, .onComplete = [this, faded](flx::Tween&) {
                       // The callback holds the sprite only weakly, so it does not keep it alive;
                       // locking it here keeps it valid through both remove and destroy.
                       const auto sprite = faded.lock();
                       if (!sprite) return;
                       remove(sprite, true);
                       sprite->destroy();
                     }});
}
