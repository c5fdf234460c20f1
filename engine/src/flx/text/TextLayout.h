#pragma once
// Where a text's lines break and how wide they are, for one font.
#include <cstddef>
#include <string_view>
#include <vector>

#include "flx/text/Text.h"

namespace platform {
class Font;
}

namespace flx::text {

/// Tab stops are this many spaces apart.
inline constexpr int kSpacesPerTab = 4;

/// The pen position after `run` when it starts at `pen`, tabs moving the
/// pen to the next tab stop.
int advance(const platform::Font& font, std::string_view run, int pen = 0);

/// Breaks at every "\n" (a trailing one leaves an empty last line); with a
/// wrapWidth > 0 also before a word that would end past it, and inside a
/// word that is wider than the whole line. The spaces a wrap breaks at are
/// dropped. The lines replace those in `lines`, whose storage is reused.
void breakLines(const platform::Font& font, std::string_view text, int wrapWidth,
                std::vector<TextLine>& lines);

}  // namespace flx::text
