/*
 * Sets up left-aligned white text with a black outline that stays put when the camera scrolls.
 */
#include "BottomPrompt.h"

#include "flx/Color.h"

BottomPrompt::BottomPrompt(std::string text) : flx::Text(5, 695, 640, std::move(text)) {
  scrollFactor.set(0, 0);
  setFormat(font, 20, flx::Color::WHITE, flx::TextAlign::LEFT, flx::TextBorderStyle::OUTLINE, flx::Color::BLACK);
  setBorderSize(2);
  setBorderQuality(1);
}
