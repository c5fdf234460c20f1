#include "widgets/BottomPrompt.h"

#include "flx/core/Color.h"

namespace {
// The pixel face's 20-px line inks 30 px below the field's top, outline
// and descenders included: set at 695 the prompt would lose its
// descenders past the screen's bottom edge; at 687 they end 3 px above it.
constexpr double kTop = 687;
}  // namespace

BottomPrompt::BottomPrompt(std::string text) : flx::Text(5, kTop, 640, std::move(text)) {
  scrollFactor.set(0, 0);
  setFormat(font, 20, flx::Color::WHITE, flx::TextAlign::LEFT, flx::TextBorderStyle::OUTLINE, flx::Color::BLACK);
  setBorderSize(2);
  setBorderQuality(1);
}
