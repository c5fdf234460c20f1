#include "transition/data/TransitionSprites.h"

#include "Paths.h"
#include "flx/Color.h"
#include "flx/G.h"

namespace transition::data {

std::shared_ptr<flx::Sprite> makeBlackPanel() {
  auto panel = std::make_shared<flx::Sprite>(0, 0);
  panel->makeGraphic(flx::G::width(), flx::G::height(), flx::Color::BLACK);
  return panel;
}

std::shared_ptr<flx::Sprite> makeSodaCan(double scale) {
  auto soda = std::make_shared<flx::Sprite>(0, 0, Paths::image("sodaTransition"));
  soda->antialiasing = true;
  soda->screenCenter();
  soda->scale.set(scale, scale);
  return soda;
}

}  // namespace transition::data
