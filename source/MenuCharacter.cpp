/*
 * Loads the shared character sheet, names its animations and starts the one that matches the key.
 */
#include "MenuCharacter.h"

#include <utility>

#include "Paths.h"

MenuCharacter::MenuCharacter(double x, std::string key) : flx::Sprite(x, 0), character(std::move(key)) {
  setFrames(Paths::getSparrowAtlas("campaign_menu_UI_characters"));
  animation.addByPrefix("bf", "BF idle dance white", 24);
  animation.addByPrefix("bfConfirm", "BF HEY!!", 24, false);
  animation.addByPrefix("gf", "GF Dancing Beat WHITE", 24);
  animation.addByPrefix("emmi", "em idle", 24);
  // Two keys share one set of frames, so both characters look alike.
  animation.addByPrefix("emmimdm", "em idle", 24);
  if (animation.exists(character)) animation.play(character);
  updateHitbox();
}
