#pragma once
// What the option screens share in their look: the desaturated menu picture
// that each screen tints its own colour, texts fixed on the screen with a
// black outline, and the footer that names the two ways out.
#include <memory>
#include <string>

#include "flx/core/Color.h"
#include "flx/display/Sprite.h"
#include "flx/text/Text.h"

namespace config {

/// "menuDesat" scaled by 1.18, or "menuDesat2" by 2.1 in the runs that
/// show the second background variant; centred, antialiased, tinted.
std::shared_ptr<flx::Sprite> makeDesatBackground(flx::Color tint);

/// A text that does not scroll with the camera, white in `font` with a
/// black outline.
std::shared_ptr<flx::Text> makeFixedText(double x, double y, double fieldWidth, const std::string& text, int size,
                                         const std::string& font, flx::TextAlign alignment);

/// "ESCAPE - Back to Menu" and "BACKSPACE - Reset to Defaults" at the
/// bottom left.
std::shared_ptr<flx::Text> makeBackAndResetFooter();

}  // namespace config
