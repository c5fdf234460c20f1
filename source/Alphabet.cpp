/*
 * Lays out text as glyphs, at once through addText or one character per tick through
 * startTypedText and typeNext. Both work through splitWords, continue from lastSprite and use
 * lastWasSpace to carry a gap to the next glyph. For menu rows, selectRow sets the targetY that
 * update steers the whole line by.
 */
#include "Alphabet.h"

#include "flx/core/G.h"
#include "flx/core/Math.h"
#include "flx/core/Random.h"
#include "rt/Str.h"
#include "sound/SoundEffects.h"

Alphabet::Alphabet(double x, double y, std::string text, bool bold, bool typed)
    : flx::TypedSpriteGroup<AlphaCharacter>(x, y), text(text), _finalText(text), isBold(bold) {
  if (text.empty()) return;
  if (typed) {
    startTypedText();
  } else {
    addText();
  }
}

void Alphabet::doSplitWords() { splitWords = rt::split(_finalText, ""); }

void Alphabet::addText() {
  doSplitWords();
  double penX = 0;
  for (const std::string& character : splitWords) {
    if (character == " " || character == "-") lastWasSpace = true;
    // Digits and symbols are dropped too; a hyphen leaves only the gap noted above.
    if (!AlphaCharacter::belongsTo(AlphaCharacter::alphabet, rt::toLowerCase(character))) continue;

    // The pen works on the line's own coordinates; the glyphs stand where
    // the line has put them.
    if (lastSprite) penX = lastSprite->x - x + lastSprite->width;
    // After a glyph at 100 with width 30, the next stands at 130, or at 170 when a gap is pending.
    if (lastWasSpace) {
      penX += 40;
      lastWasSpace = false;
    }
    // The glyph is placed relative to the line; adding it moves it there.
    auto glyph = std::make_shared<AlphaCharacter>(penX, 0);
    if (isBold) {
      glyph->createBold(character);
    } else {
      glyph->createLetter(character);
    }
    add(glyph);
    lastSprite = glyph;
  }
}

void Alphabet::startTypedText() {
  // Picks up a text assigned since construction.
  _finalText = text;
  doSplitWords();
  typing_ = {};
  // An earlier timer still running would advance the same typing_ and skip through the new text.
  if (typingTimer_) typingTimer_->cancel();
  // The line owns its timer: the tick never reaches a line that is gone.
  typingTimer_ = std::make_shared<flx::Timer>(*this);
  // One loop per character; 0.05 is just the first wait, as typeNext sets the next.
  typingTimer_->start(0.05, [this](flx::Timer& timer) { typeNext(timer); }, static_cast<int>(splitWords.size()));
}

void Alphabet::typeNext(flx::Timer& timer) {
  // A caller that rebuilt splitWords mid-typing (addText) may have cut it short.
  if (typing_.index >= splitWords.size()) return;
  const std::string& character = splitWords[typing_.index];
  // The break itself draws nothing but uses up its tick. After the first one yMulti is 2 and row
  // is 1.
  if (typing_.index < _finalText.size() && _finalText[typing_.index] == '\n') {
    yMulti += 1;
    xPosResetted = true;
    typing_.penX = 0;
    typing_.row += 1;
  }
  if (character == " ") lastWasSpace = true;

  const bool isNumber = AlphaCharacter::belongsTo(AlphaCharacter::numbers, character);
  const bool isSymbol = AlphaCharacter::belongsTo(AlphaCharacter::symbols, character);
  if (AlphaCharacter::belongsTo(AlphaCharacter::alphabet, rt::toLowerCase(character)) || isNumber || isSymbol) {
    // The first glyph after a break must not add the width of the last glyph on the line above.
    // Otherwise a pen at 100 and a width of 30 give 133.
    if (lastSprite && !xPosResetted) {
      lastSprite->updateHitbox();
      typing_.penX += lastSprite->width + 3;
    } else {
      xPosResetted = false;
    }
    if (lastWasSpace) {
      typing_.penX += 20;
      lastWasSpace = false;
    }

    // This y holds for bold glyphs, digits and symbols; createLetter computes its own from row.
    auto glyph = std::make_shared<AlphaCharacter>(typing_.penX, 55 * yMulti);
    glyph->row = typing_.row;
    if (isBold) {
      glyph->createBold(character);
    } else {
      if (isNumber) {
        glyph->createNumber(character);
      } else if (isSymbol) {
        glyph->createSymbol(character);
      } else {
        glyph->createLetter(character);
      }
      // Shifts the glyph but not the pen, so the 90 does not add up along the line.
      glyph->x += 90;
    }

    auto& random = flx::G::random();
    if (random.float_(0, 100) < 40) {
      playSound("GF_" + std::to_string(random.int_(1, 4)), 0.4);
    }
    add(glyph);
    lastSprite = glyph;
  }

  // Advances for characters without a glyph as well, or typing would stick on the first space.
  typing_.index += 1;
  timer.time = flx::G::random().float_(0.04, 0.09);
}

void Alphabet::selectRow(flx::Group<Alphabet>& rows, int selected) {
  int row = 0;
  rows.forEach([&](const std::shared_ptr<Alphabet>& item) {
    // With row 2 selected, rows 0 to 3 get -2, -1, 0 and 1.
    item->targetY = row - selected;
    item->setAlpha(item->targetY == 0 ? 1 : 0.6);
    ++row;
  });
}

void Alphabet::update(double elapsed) {
  if (isMenuItem) {
    // A targetY of 1 becomes 1.3, so neighbouring rows settle 156 apart.
    const double scaledY = flx::Math::remapToRange(targetY, 0, 1, 0, 1.3);
    // Each call covers 16% of the way left: 100 away becomes 84, then about 71.
    y += (scaledY * 120 + flx::G::height() * 0.48 - y) * 0.16;
    x += (targetY * 20 + 90 - x) * 0.16;
  }
  if (isPauseOpt) {
    // Position is pinned on every update, so the slide happens in offset.x alone: towards 0 when
    // selected, towards -1200 for the next row.
    y = 600;
    screenCenter(flx::Axes::X);
    offset.x += (targetY * -1200 - offset.x) * 0.16;
  }
  flx::TypedSpriteGroup<AlphaCharacter>::update(elapsed);
}

