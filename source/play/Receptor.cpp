/*
 * Builds a lane's receptor sprite, from its atlas animations to its place on the screen and its
 * entrance tween. The lane has to be 0 to 3, because it indexes both name arrays directly.
 */
#include "play/Receptor.h"

#include <string>

#include "Note.h"
#include "Paths.h"
#include "flx/core/G.h"
#include "flx/tween/Ease.h"
#include "flx/tween/VarTween.h"

namespace play {

std::shared_ptr<flx::Sprite> makeReceptor(int lane, int side, double lineY, bool noteSized) {
  static constexpr std::array<const char*, 4> lower = {"left", "down", "up", "right"};
  const auto slot = static_cast<std::size_t>(lane);
  auto receptor = std::make_shared<flx::Sprite>(50, lineY);
  receptor->setFrames(Paths::getSparrowAtlas("NOTE_assets"));
  receptor->animation.addByPrefix("green", "arrowUP");
  receptor->animation.addByPrefix("blue", "arrowDOWN");
  receptor->animation.addByPrefix("purple", "arrowLEFT");
  receptor->animation.addByPrefix("red", "arrowRIGHT");
  receptor->antialiasing = true;
  if (noteSized) receptor->setGraphicSize(static_cast<int>(receptor->width * 0.7));
  receptor->x += Note::swagWidth * lane;
  receptor->animation.addByPrefix("static", std::string("arrow") + laneNames[slot]);
  receptor->animation.addByPrefix("pressed", std::string(lower[slot]) + " press", 24, false);
  receptor->animation.addByPrefix("confirm", std::string(lower[slot]) + " confirm", 24, false);

  // Comes after setGraphicSize, which changes the scale but not the hitbox.
  receptor->updateHitbox();
  receptor->scrollFactor = {0, 0};
  // Starts 10 px high so that the tween's target, y + 10, is lineY again. Lane 3 begins to move
  // after 0.5 + 0.6 = 1.1 s.
  receptor->y -= 10;
  receptor->setAlpha(0);
  flx::Tween::tween(receptor, {{"y", receptor->y + 10}, {"alpha", 1}}, 1,
                    {.ease = flx::Ease::circOut, .startDelay = 0.5 + 0.2 * lane});
  receptor->ID = lane;

  receptor->animation.play("static");
  receptor->x += 50;
  // Adds nothing for side 0. On a screen 1280 px wide, lane 0 of side 1 ends at 50 + 50 + 640 =
  // 740.
  receptor->x += flx::G::width() / 2.0 * side;
  return receptor;
}

}  // namespace play
