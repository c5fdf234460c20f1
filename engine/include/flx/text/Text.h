#pragma once
// A sprite that shows text: a font, a size, an alignment, an optional border
// (shadow or outline), per-range colours and word wrap inside a field width.
//
//   auto score = std::make_shared<Text>(5, 690, 0, "", 24);
//   score->setFormat("assets/fonts/vcr.ttf", 24, Color::WHITE, TextAlign::LEFT,
//                    TextBorderStyle::OUTLINE, Color::BLACK);
//   score->setText("Score: 0");   // width and height are current here
//
// The field has a 2 px gutter on every side. With a field width of 0 the
// field fits the text (autoSize): width = ceil(widest line + 4); the height
// is always lines × lineHeight + 4. Layout runs as soon as something changes,
// so width, height and frameWidth can be read right away; the pixels are
// drawn into the text's own graphic only when it is next drawn (or on
// drawFrame).
//
// The glyphs in the graphic are white (or a format's colour) and `color`
// tints them like any sprite's, so a colour change costs no redraw; a black
// border stays black under any tint.
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "flx/core/Color.h"
#include "flx/display/Sprite.h"
#include "flx/text/TextFormat.h"

namespace platform {
class Font;
}

namespace flx {

/// One laid-out line: bytes [begin, end) of the text, the break excluded,
/// and its width in pixels.
struct TextLine {
  std::size_t begin;
  std::size_t end;
  int width;
};

/// JUSTIFY lays out as LEFT.
enum class TextAlign { LEFT, CENTER, RIGHT, JUSTIFY };

enum class TextBorderStyle {
  NONE,
  /// Copies stepping down-right to (borderSize, borderSize).
  SHADOW,
  /// Eight copies around the glyphs at every step up to borderSize.
  OUTLINE,
  /// Only the four diagonal copies at every step.
  OUTLINE_FAST,
};

class Text : public Sprite {
 public:
  /// `embeddedFont` is ignored: every font is a file of the asset tree.
  Text(double x = 0, double y = 0, double fieldWidth = 0, std::string text = "", int size = 8,
       bool embeddedFont = true);

  const std::string& text() const { return text_; }
  /// Lays out again only when the text differs. The text is copied into
  /// the storage the text has, which a text that fits reuses.
  Text& setText(std::string_view text);
  /// Storage for a text of `bytes` bytes, taken now: a text that changes
  /// often (a score) then never allocates to change.
  void reserveText(std::size_t bytes) { text_.reserve(bytes); }
  int size() const { return size_; }
  void setSize(int size);
  /// An asset path, an alias or a family name; empty is the default font.
  const std::string& font() const { return font_; }
  void setFont(std::string font);
  TextAlign alignment() const { return alignment_; }
  void setAlignment(TextAlign alignment);
  bool bold() const { return bold_; }
  void setBold(bool bold);
  bool italic() const { return italic_; }
  void setItalic(bool italic);

  /// 0 fits the field to the text (autoSize on, word wrap off); a width
  /// turns autoSize off and word wrap on.
  double fieldWidth() const { return fieldWidth_; }
  void setFieldWidth(double width);
  bool wordWrap() const { return wordWrap_; }
  void setWordWrap(bool wordWrap);
  bool autoSize() const { return autoSize_; }
  void setAutoSize(bool autoSize);

  TextBorderStyle borderStyle() const { return borderStyle_; }
  void setBorderStyle(TextBorderStyle style, Color color = Color::TRANSPARENT, double size = 1,
                      double quality = 1);
  Color borderColor() const { return borderColor_; }
  void setBorderColor(Color color);
  double borderSize() const { return borderSize_; }
  void setBorderSize(double size);
  /// Steps per pixel of border: 1 draws one ring per pixel of borderSize.
  double borderQuality() const { return borderQuality_; }
  void setBorderQuality(double quality);

  /// Font, size, colour, alignment and border in one call; an empty font is
  /// the default font.
  Text& setFormat(std::string font, int size = 8, Color color = Color::WHITE,
                  TextAlign alignment = TextAlign::LEFT,
                  TextBorderStyle borderStyle = TextBorderStyle::NONE,
                  Color borderColor = Color::TRANSPARENT, bool embeddedFont = true);

  /// Colours the characters [start, end) (byte offsets into the text); a
  /// negative start is 0, a negative end the text's end. Later formats win
  /// where ranges overlap. Ranges outlive text changes.
  Text& addFormat(TextFormat format, int start = -1, int end = -1);
  void clearFormats();

  /// The widest line, without the gutter.
  double textWidth() const { return textWidth_; }
  /// The advance of `run` in this text's font and size (a caret's place).
  int runWidth(std::string_view run) const;
  int numLines() const;

  /// Draws the pixels now if anything changed since they were last drawn
  /// (always with `force`).
  void drawFrame(bool force = false);
  void draw() override;
  void destroy() override;

 private:
  struct Range {
    TextFormat format;
    int start;
    int end;
  };

  /// Reopens the font after a font, size or style change, then lays out.
  void reloadFont();
  /// Lines, widths and the graphic's size; the pixels are marked stale.
  void layout();
  void paint();

  std::string text_;
  std::string font_;
  int size_ = 8;
  TextAlign alignment_ = TextAlign::LEFT;
  bool bold_ = false;
  bool italic_ = false;
  double fieldWidth_ = 0;
  bool wordWrap_ = true;
  bool autoSize_ = true;
  TextBorderStyle borderStyle_ = TextBorderStyle::NONE;
  Color borderColor_ = Color::TRANSPARENT;
  double borderSize_ = 1;
  double borderQuality_ = 1;
  std::vector<Range> formats_;

  std::shared_ptr<platform::Font> loadedFont_;
  std::vector<TextLine> lines_;
  double textWidth_ = 0;
  bool pixelsStale_ = true;
};

}  // namespace flx
