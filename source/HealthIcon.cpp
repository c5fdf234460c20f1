/*
 * Registers one animation per known key on the shared icon grid, then rescales and places the
 * sprite each frame. The animations have no frame rate, so the face changes only through setFrame,
 * while the size follows iconScale, which a tween may be moving.
 */
#include "HealthIcon.h"

#include <algorithm>
#include <cmath>

#include "FreeplayState.h"
#include "Paths.h"
#include "flx/tween/VarTween.h"

namespace {

constexpr int kCell = 150;

struct IconCells {
  const char* key;
  int neutral;
};

// Each key's three cells follow one another: neutral, losing, winning.
constexpr IconCells kIcons[] = {
    {"bf", 0},          {"bf-flamebrain", 0}, {"bf-evil", 12}, {"gf", 3},
    {"gf-evil", 3},     {"gf-evilpop", 3},    {"gf-cola", 3},  {"emmi", 6},
    {"basti", 18},      {"emmimdm", 9},       {"emmimdm3", 9}, {"emmi-big", 6},
    {"vub", 15},
};

}  // namespace

HealthIcon::HealthIcon(const std::string& key, bool isPlayer, int id) : flx::Sprite(0, 0), id(id) {
  loadGraphic(Paths::image("iconGrid"), true, kCell, kCell);
  for (const IconCells& icon : kIcons) {
    animation.add(icon.key, {icon.neutral, icon.neutral + 1, icon.neutral + 2}, 0, false, isPlayer);
  }
  // Taken before any scaling, so later sizes start from 150 and do not build on the previous
  // frame's width.
  iconSize = width;
  antialiasing = std::find(pixelIcons.begin(), pixelIcons.end(), key) == pixelIcons.end();
  if (animation.exists(key)) animation.play(key);
  scrollFactor.set(0, 0);
}

void HealthIcon::update(double elapsed) {
  flx::Sprite::update(elapsed);
  // A scale of 1.25 gives floor(187.5) = 187 px; the hitbox is refreshed next because it does not
  // follow the new size by itself.
  setGraphicSize(std::floor(iconSize * iconScale));
  updateHitbox();
  if (sprTracker) {
    setPosition(sprTracker->x + sprTracker->width + 10, sprTracker->y - 30);
    setFrame(id == FreeplayState::curSelected ? WINNING : NEUTRAL);
  }
}

void HealthIcon::tweenToDefaultScale(double duration, flx::EaseFunction ease) {
  // Two live tweens would both write iconScale.
  if (tween) tween->cancel();
  tween = flx::Tween::tween(shared_from_this(), {{"iconScale", defualtIconScale}}, duration, {.ease = ease});
}

void HealthIcon::setFrame(int frame) {
  if (flx::Animation* shown = animation.curAnim()) shown->setCurFrame(frame);
}

// Lets tweens find iconScale by name; other names go to the sprite.
flx::TweenField HealthIcon::tweenField(std::string_view name) {
  if (name == "iconScale") return flx::TweenField::of(iconScale);
  return flx::Sprite::tweenField(name);
}
