/*
 * Shows a string as a sprite whose bitmap is sized from the text or its field. Changes that affect
 * measuring end in layout, which breaks the lines and replaces the graphic if its size differs;
 * changes of looks only mark the pixels stale. draw repaints stale pixels before the sprite is
 * drawn, so several changes between two draws cost one paint.
 */
#include "flx/text/Text.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "TextLayout.h"
#include "TextPainter.h"
#include "flx/core/Engine.h"
#include "flx/core/EngineService.h"
#include "flx/core/G.h"
#include "gfx/FrameCollection.h"
#include "gfx/Graphic.h"
#include "platform/AssetLibrary.h"
#include "platform/Font.h"
#include "platform/FontRegistry.h"

namespace flx {

namespace {

// Pixels kept free on each side: an auto-sized text 50 wide gets a bitmap 54 wide.
constexpr int kGutter = 2;

/// The engine's fonts, opened once per engine and dropped with it.
class FontService : public EngineService {
 public:
  platform::FontRegistry registry{platform::AssetLibrary::current()};
};

platform::FontRegistry& fonts() { return G::engine().service<FontService>().registry; }

}  // namespace

Text::Text(double x, double y, double fieldWidth, std::string text, int size, bool)
    : Sprite(x, y), text_(std::move(text)), size_(size) {
  // A width of 0 or less makes the field follow its text without wrapping; a positive one is fixed
  // and wraps. Loading the font comes last because it also runs the layout, which reads these
  // settings.
  fieldWidth_ = fieldWidth > 0 ? fieldWidth : 0;
  autoSize_ = fieldWidth_ == 0;
  wordWrap_ = !autoSize_;
  reloadFont();
}

Text& Text::setText(std::string_view text) {
  if (text != text_) {
    text_.assign(text);
    layout();
  }
  return *this;
}

void Text::setSize(int size) {
  if (size == size_) return;
  size_ = size;
  reloadFont();
}

void Text::setFont(std::string font) {
  // The same name is tried again while no font is loaded.
  if (font == font_ && loadedFont_) return;
  font_ = std::move(font);
  reloadFont();
}

void Text::setAlignment(TextAlign alignment) {
  alignment_ = alignment;
  // Alignment only shifts lines inside the field, so breaks and bitmap size stay valid.
  pixelsStale_ = true;
}

void Text::setBold(bool bold) {
  if (bold == bold_) return;
  bold_ = bold;
  reloadFont();
}

void Text::setItalic(bool italic) {
  if (italic == italic_) return;
  italic_ = italic;
  reloadFont();
}

void Text::setFieldWidth(double width) {
  if (width > 0) {
    fieldWidth_ = width;
    autoSize_ = false;
    wordWrap_ = true;
  } else {
    fieldWidth_ = 0;
    autoSize_ = true;
    wordWrap_ = false;
  }
  layout();
}

void Text::setWordWrap(bool wordWrap) {
  // Has an effect only with auto size off and a field width above 0, since layout tests all three.
  wordWrap_ = wordWrap;
  layout();
}

void Text::setAutoSize(bool autoSize) {
  autoSize_ = autoSize;
  layout();
}

// The border does not enlarge the bitmap, so whatever reaches past its edge is cut off.
void Text::setBorderStyle(TextBorderStyle style, Color color, double size, double quality) {
  borderStyle_ = style;
  borderColor_ = color;
  borderSize_ = size;
  borderQuality_ = quality;
  pixelsStale_ = true;
}

void Text::setBorderColor(Color color) {
  borderColor_ = color;
  pixelsStale_ = true;
}

void Text::setBorderSize(double size) {
  borderSize_ = size;
  pixelsStale_ = true;
}

void Text::setBorderQuality(double quality) {
  borderQuality_ = quality;
  pixelsStale_ = true;
}

Text& Text::setFormat(std::string font, int size, Color textColor, TextAlign alignment,
                      TextBorderStyle borderStyle, Color borderColor, bool) {
  // The fields are set directly so that the font is loaded once, not once per setter. The layout
  // that follows marks the pixels stale for the alignment and the border as well.
  font_ = std::move(font);
  size_ = size;
  color = textColor;
  alignment_ = alignment;
  borderStyle_ = borderStyle;
  borderColor_ = borderColor;
  reloadFont();
  return *this;
}

Text& Text::addFormat(TextFormat format, int start, int end) {
  // The range counts bytes of text_ and excludes its end. An end of -1 follows the text as it
  // grows: a start of -3 with an end of -7 is stored as 0 and -1.
  formats_.push_back({format, std::max(0, start), end < 0 ? -1 : end});
  pixelsStale_ = true;
  return *this;
}

void Text::clearFormats() {
  formats_.clear();
  pixelsStale_ = true;
}

int Text::runWidth(std::string_view run) const {
  return loadedFont_ ? text::advance(*loadedFont_, run) : 0;
}

int Text::numLines() const { return static_cast<int>(lines_.size()); }

void Text::reloadFont() {
  // After destroy, setters still store their values but no font is opened.
  if (destroyed()) return;
  int style = platform::Font::NORMAL;
  if (bold_) style |= platform::Font::BOLD;
  if (italic_) style |= platform::Font::ITALIC;
  loadedFont_ = fonts().font(font_, size_, style);
  layout();
}

void Text::layout() {
  pixelsStale_ = true;
  if (destroyed()) return;  // its graphic is gone for good
  const int lineHeight = loadedFont_ ? loadedFont_->lineHeight() : 0;
  const bool wraps = wordWrap_ && !autoSize_ && fieldWidth_ > 0;
  // A field of 100 leaves 100 - 4 = 96 pixels for words. The minimum of 1 matters because
  // breakLines takes 0 to mean no wrapping.
  const int wrapWidth = wraps ? std::max(1, static_cast<int>(fieldWidth_) - 2 * kGutter) : 0;
  if (loadedFont_) {
    text::breakLines(*loadedFont_, text_, wrapWidth, lines_);
  } else {
    // Without a font the whole text counts as one line of width 0, which leaves a bitmap only as
    // high as the two gutters.
    lines_.assign(1, TextLine{0, text_.size(), 0});
  }
  textWidth_ = 0;
  for (const TextLine& line : lines_) textWidth_ = std::max(textWidth_, static_cast<double>(line.width));

  const int newWidth = autoSize_ ? static_cast<int>(std::ceil(textWidth_ + 2 * kGutter))
                                 : static_cast<int>(std::ceil(fieldWidth_));
  // Three lines of height 12 give 3 * 12 + 4 = 40.
  const int newHeight = static_cast<int>(lines_.size()) * lineHeight + 2 * kGutter;
  const std::shared_ptr<gfx::Graphic> current = graphic();
  // A graphic of the right size is kept, since a paint overwrites each of its pixels, including
  // the empty ones.
  if (!current || current->width() != newWidth || current->height() != newHeight) {
    auto made = std::make_shared<gfx::Graphic>("text", gfx::Bitmap(newWidth, newHeight));
    made->unique = true;
    setFrames(gfx::FrameCollection::wholeImage(std::move(made)));
  }
}

void Text::drawFrame(bool force) {
  if (!pixelsStale_ && !force) return;
  pixelsStale_ = false;
  gfx::Bitmap* target = pixels();
  if (target == nullptr) return;
  paint();
  graphic()->markDirty();
}

void Text::paint() {
  gfx::Bitmap& target = *pixels();
  text::Painter painter(target.width(), target.height());
  if (loadedFont_) {
    const platform::Font& font = *loadedFont_;
    // In auto size the widest line fills the room, and shorter lines are aligned against it.
    const double room = autoSize_ ? textWidth_ : fieldWidth_ - 2 * kGutter;
    double share = 0;
    if (alignment_ == TextAlign::CENTER) share = 0.5;
    if (alignment_ == TextAlign::RIGHT) share = 1;
    // Run boundaries: every format edge, so each run has one colour.
    std::vector<std::size_t> cuts;
    for (const Range& range : formats_) {
      cuts.push_back(static_cast<std::size_t>(range.start));
      if (range.end >= 0) cuts.push_back(static_cast<std::size_t>(range.end));
    }
    auto colorAt = [&](std::size_t index) {
      // Text outside every format is painted white. The colour given to setFormat is kept in the
      // sprite's color and plays no part in this paint.
      Color found = Color::WHITE;
      for (const Range& range : formats_) {
        const std::size_t end = range.end < 0 ? text_.size() : static_cast<std::size_t>(range.end);
        // The loop does not stop at a match, so where formats overlap the one added last wins.
        if (index >= static_cast<std::size_t>(range.start) && index < end) found = range.format.fontColor;
      }
      return found;
    };
    const std::string_view all(text_);
    for (std::size_t row = 0; row < lines_.size(); ++row) {
      const TextLine& line = lines_[row];
      const int left = kGutter + static_cast<int>(std::floor((room - line.width) * share));
      const int top = kGutter + static_cast<int>(row) * font.lineHeight();
      std::size_t runBegin = line.begin;
      while (runBegin < line.end) {
        std::size_t runEnd = all.find('\t', runBegin);
        if (runEnd == std::string_view::npos || runEnd > line.end) runEnd = line.end;
        for (std::size_t cut : cuts) {
          // Each cut inside the run shortens it, so the loop ends at the nearest one and the cuts
          // need no sorting.
          if (cut > runBegin && cut < runEnd) runEnd = cut;
        }
        if (runEnd == runBegin) {  // a tab: only moves the pen
          ++runBegin;
          continue;
        }
        // Measured from the start of the line, because tab stops count from there and not from the
        // start of the run.
        const int pen = text::advance(font, all.substr(line.begin, runBegin - line.begin));
        painter.addRun(font.render(all.substr(runBegin, runEnd - runBegin)), left + pen, top,
                       colorAt(runBegin));
        runBegin = runEnd;
      }
    }
  }
  // Has to follow the last addRun, because the border is made from the coverage the runs leave
  // behind.
  painter.stampBorder(borderStyle_, borderColor_, borderSize_, borderQuality_);
  painter.writeTo(target);
}

void Text::draw() {
  // A hidden text keeps its stale flag and is painted when it is next shown.
  if (exists && visible) drawFrame();
  Sprite::draw();
}

void Text::destroy() {
  loadedFont_.reset();
  Sprite::destroy();
}

}  // namespace flx
