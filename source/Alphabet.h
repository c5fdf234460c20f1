#pragma once
// A line of text drawn as glyph sprites of the "alphabet" sheet instead of a
// font: a bold set of capitals, or a plain set of capitals, small letters,
// digits and a few symbols. A line is built all at once (letters only) or
// typed one character per timer tick with voice blips. As a free-play row
// (isMenuItem) it glides towards its place relative to the selected row; as
// a pause option (isPauseOpt) it slides sideways off the screen unless it is
// the selected one.
#include <memory>
#include <string>
#include <vector>

#include "AlphaCharacter.h"
#include "flx/display/Group.h"
#include "flx/display/SpriteGroup.h"
#include "flx/timer/Timer.h"

class Alphabet : public flx::TypedSpriteGroup<AlphaCharacter> {
 public:
  /// A non-empty text is built at once, or typed when `typed`.
  Alphabet(double x, double y, std::string text = "", bool bold = false, bool typed = false);

  std::string text;
  std::string _finalText;
  bool isBold = false;
  bool isMenuItem = false;
  bool isPauseOpt = false;
  /// The row's distance from the selected row (0 = the selected row).
  double targetY = 0;
  /// Line factor of typed text: 1 on the first line, 1 more per line break.
  double yMulti = 1.0;
  std::vector<std::string> splitWords;
  std::shared_ptr<AlphaCharacter> lastSprite;
  /// A gap is pending before the next glyph.
  bool lastWasSpace = false;
  /// A typed line break has just put the pen back to the line start.
  bool xPosResetted = false;

  /// A list of rows around its selected one: each row's targetY becomes its
  /// distance from `selected`; the selected row is opaque, the others 0.6.
  static void selectRow(flx::Group<Alphabet>& rows, int selected);

  /// The row motions, then the glyphs' own update.
  void update(double elapsed) override;

  /// Appends glyphs for every letter of _finalText at once; spaces and
  /// hyphens between letters make one gap of 40.
  void addText();
  /// Types `text` after the glyphs already there, one character per tick.
  void startTypedText();
  void doSplitWords();

 private:
  /// One tick of typing: the character at typing_.index.
  void typeNext(flx::Timer& timer);

  struct Typing {
    double penX = 0;
    std::size_t index = 0;
    int row = 0;
  };
  Typing typing_;
  std::shared_ptr<flx::Timer> typingTimer_;
};
