/*
 * Builds a new panel on each call, sized from the game's width and height at that moment.
 */
#include "transition/data/BlackPanel.h"

#include "flx/core/Color.h"
#include "flx/core/G.h"

namespace transition::data {

std::shared_ptr<flx::Sprite> makeBlackPanel() {
  auto panel = std::make_shared<flx::Sprite>(0, 0);
  panel->makeGraphic(flx::G::width(), flx::G::height(), flx::Color::BLACK);
  return panel;
}

}  // namespace transition::data
