/*
 * Builds the background picture and outlined texts of the option screens and hands them back
 * unattached, so the caller places them in its screen.
 */
#include "config/OptionsLook.h"

#include "MainMenuState.h"
#include "Paths.h"
#include "flx/core/G.h"
#include "flx/text/TextFormat.h"

namespace config {

std::shared_ptr<flx::Sprite> makeDesatBackground(flx::Color tint) {
  const bool desat2 = MainMenuState::changeBG;
  const std::string path = Paths::file(desat2 ? "menuDesat2" : "menuDesat", "images", "png");
  auto background = std::make_shared<flx::Sprite>(-80, 0, Paths::cachedImage(path));
  background->scrollFactor = {0, 0};
  // The target follows the loaded picture's width: 1000 pixels become 1180, or 2100 for the second
  // variant, with any fraction dropped.
  background->setGraphicSize(static_cast<int>(background->width * (desat2 ? 2.1 : 1.18)));
  // The hitbox must take the new size before the centring below, which goes by it; in the other
  // order the picture would sit off centre.
  background->updateHitbox();
  background->screenCenter();
  background->antialiasing = true;
  background->color = tint;
  return background;
}

std::shared_ptr<flx::Text> makeFixedText(double x, double y, double fieldWidth, const std::string& text, int size,
                                         const std::string& font, flx::TextAlign alignment) {
  auto made = std::make_shared<flx::Text>(x, y, fieldWidth, text, size);
  made->scrollFactor = {0, 0};
  made->setFormat(font, size, flx::Color::WHITE, alignment, flx::TextBorderStyle::OUTLINE, flx::Color::BLACK);
  return made;
}

std::shared_ptr<flx::Text> makeBackAndResetFooter() {
  return makeFixedText(5, flx::G::height() - 37, 0, "ESCAPE - Back to Menu\nBACKSPACE - Reset to Defaults\n", 16,
                       "VCR OSD Mono", flx::TextAlign::LEFT);
}

}  // namespace config
