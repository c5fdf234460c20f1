/*
 * Stacks three images once, in create: members are drawn in the order they are added, so moving an
 * add call changes which image covers which.
 */
#include "FuckState.h"

#include <memory>
#include <string>

#include "flx/addons/Backdrop.h"
#include "flx/display/Sprite.h"

void FuckState::create() {
  MusicBeatState::create();

  auto background = std::make_shared<flx::Sprite>(0, 0, std::string("assets/images/gallery/menubg.png"));
  background->antialiasing = true;
  add(background);

  auto dots = std::make_shared<flx::Backdrop>(std::string("assets/images/gallery/shade02dots.png"));
  dots->velocity.x = 5;
  add(dots);

  add(std::make_shared<flx::Sprite>(0, 0, std::string("assets/images/gallery/Illustration.png")));
}
