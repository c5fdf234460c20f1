/*
 * Measures text with tab stops and splits it into lines for one font. breakLines cuts at newlines
 * and, given a wrap width, hands each paragraph to wrapParagraph, which breaks at spaces and turns
 * to fittingBytes for a word wider than the line. Widths come from advance, which the painting
 * code also uses, so both agree on where a glyph stands. Lines hold byte offsets, so they are
 * valid only for the text they were made from.
 */
#include "TextLayout.h"

#include <algorithm>

#include "platform/Font.h"

namespace flx::text {

int advance(const platform::Font& font, std::string_view run, int pen) {
  // At least 1, because the pen is divided by it below.
  const int tab = std::max(1, kSpacesPerTab * font.measure(" "));
  std::size_t start = 0;
  while (true) {
    const std::size_t stop = run.find('\t', start);
    pen += font.measure(run.substr(start, stop == std::string_view::npos ? run.npos : stop - start));
    if (stop == std::string_view::npos) return pen;
    // A pen already on a stop still moves on: with stops 20 apart, 13 goes to 20 and 20 goes to
    // 40.
    pen = (pen / tab + 1) * tab;
    start = stop + 1;
  }
}

namespace {

/// The longest prefix of text[begin, end) that fits, at least one byte
/// (whole UTF-8 sequences).
std::size_t fittingBytes(const platform::Font& font, std::string_view text, std::size_t begin,
                         std::size_t end, int wrapWidth) {
  std::size_t fit = begin;
  std::size_t next = begin;
  while (next < end) {
    std::size_t after = next + 1;
    while (after < end && (static_cast<unsigned char>(text[after]) & 0xC0) == 0x80) ++after;
    // The first character is taken even if it is too wide; otherwise wrapParagraph would make no
    // progress and loop forever.
    if (fit > begin && advance(font, text.substr(begin, after - begin)) > wrapWidth) break;
    fit = after;
    next = after;
  }
  return fit;
}

void wrapParagraph(const platform::Font& font, std::string_view text, std::size_t begin,
                   std::size_t end, int wrapWidth, std::vector<TextLine>& lines) {
  std::size_t lineBegin = begin;
  while (true) {
    const int whole = advance(font, text.substr(lineBegin, end - lineBegin));
    // This also gives an empty paragraph its one empty line.
    if (whole <= wrapWidth) {
      lines.push_back({lineBegin, end, whole});
      return;
    }
    // The last space whose preceding words still fit.
    std::size_t breakAt = std::string_view::npos;
    // At one unit per character and a width of 7, "aaa bbb ccc" has spaces at 3 and 7. Both
    // prefixes fit, so the line is bytes 0 to 7 and the next one begins at 8.
    for (std::size_t space = text.find(' ', lineBegin); space != std::string_view::npos && space < end;
         space = text.find(' ', space + 1)) {
      // A space at the very start is no break, since it would leave an empty line.
      if (space > lineBegin && advance(font, text.substr(lineBegin, space - lineBegin)) <= wrapWidth) {
        breakAt = space;
      } else if (space > lineBegin) {
        break;
      }
    }
    std::size_t lineEnd;
    std::size_t nextBegin;
    if (breakAt != std::string_view::npos) {
      lineEnd = breakAt;
      nextBegin = breakAt;
      while (nextBegin < end && text[nextBegin] == ' ') ++nextBegin;
    } else {
      lineEnd = fittingBytes(font, text, lineBegin, end, wrapWidth);
      nextBegin = lineEnd;
    }
    lines.push_back({lineBegin, lineEnd, advance(font, text.substr(lineBegin, lineEnd - lineBegin))});
    // When only spaces followed the break, no further line is added.
    if (nextBegin >= end) return;
    lineBegin = nextBegin;
  }
}

}  // namespace

void breakLines(const platform::Font& font, std::string_view text, int wrapWidth,
                std::vector<TextLine>& lines) {
  lines.clear();
  std::size_t begin = 0;
  while (true) {
    const std::size_t newline = text.find('\n', begin);
    const std::size_t end = newline == std::string_view::npos ? text.size() : newline;
    if (wrapWidth > 0) {
      wrapParagraph(font, text, begin, end, wrapWidth, lines);
    } else {
      lines.push_back({begin, end, advance(font, text.substr(begin, end - begin))});
    }
    if (newline == std::string_view::npos) return;
    begin = newline + 1;
  }
}

}  // namespace flx::text
