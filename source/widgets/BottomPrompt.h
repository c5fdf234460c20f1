#pragma once
// The one-line prompt in the bottom-left corner of the dialogue box and the
// victory screen: pixel letters, white with a black outline, fixed on the
// screen.
#include <string>

#include "flx/text/Text.h"

class BottomPrompt : public flx::Text {
 public:
  /// `text` ends with a line break, as the screens write it.
  explicit BottomPrompt(std::string text);

  static constexpr const char* font = "Pixel Arial 11 Bold";
};
