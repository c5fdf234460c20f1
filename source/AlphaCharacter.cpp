/*
 * Turns a character into an animation prefix of the sheet, then plays and places the glyph. The
 * creators hand their prefix to show, whose hitbox update supplies the height createLetter needs.
 */
#include "AlphaCharacter.h"

#include <string>

#include "Paths.h"
#include "rt/Str.h"

AlphaCharacter::AlphaCharacter(double x, double y) : flx::Sprite(x, y) {
  setFrames(Paths::getSparrowAtlas("alphabet"));
  antialiasing = true;
}

bool AlphaCharacter::belongsTo(std::string_view set, std::string_view character) {
  // Finding an empty string succeeds at position 0, so without the first test it would belong to
  // every set.
  return !character.empty() && set.find(character) != std::string_view::npos;
}

void AlphaCharacter::show(std::string_view letter, const std::string& prefix) {
  const std::string name(letter);
  animation.addByPrefix(name, prefix, 24);
  if (animation.exists(name)) animation.play(name);
  updateHitbox();
}

void AlphaCharacter::createBold(std::string_view letter) { show(letter, rt::toUpperCase(letter) + " bold"); }

void AlphaCharacter::createLetter(std::string_view letter) {
  // A letter that lower-casing changes is a capital: "A" looks for "A capital", "a" for "a
  // lowercase".
  const char* caseWord = rt::toLowerCase(letter) != letter ? "capital" : "lowercase";
  show(letter, std::string(letter) + " " + caseWord);
  // Replaces the constructor's y, so row must be set beforehand: height 50 on row 2 gives 110 - 50
  // + 120 = 180.
  y = 110 - height;
  y += row * 60;
}

void AlphaCharacter::createNumber(std::string_view letter) { show(letter, std::string(letter)); }

void AlphaCharacter::createSymbol(std::string_view letter) {
  if (letter == "!") {
    show(letter, "exclamation point");
  } else if (letter == "'") {
    show(letter, "apostraphie");
  } else if (letter == ".") {
    show(letter, "period");
    y += 50;
  } else if (letter == "?") {
    show(letter, "question mark");
  } else {
    updateHitbox();
  }
}
