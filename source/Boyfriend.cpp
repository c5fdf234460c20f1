#include "Boyfriend.h"

#include "rt/Str.h"

std::shared_ptr<Boyfriend> Boyfriend::create(double x, double y, const std::string& character) {
  return build<Boyfriend>(x, y, character);
}

Boyfriend::Boyfriend(Token token, double x, double y, const std::string& character)
    : Character(token, x, y, character, true) {}

void Boyfriend::update(double elapsed) {
  if (!debugMode) {
    // Sing time counts only the current unbroken run of sing and miss poses.
    if (rt::startsWith(animation.name(), "sing")) {
      holdTimer += elapsed;
    } else {
      holdTimer = 0;
    }
    if (rt::endsWith(animation.name(), "miss") && animation.finished()) idleEnd();
    if (animation.name() == "firstDeath" && animation.finished()) playAnim("deathLoop");
  }
  Character::update(elapsed);
}

void Boyfriend::dance(bool ignoreDebug) {
  if (debugMode && !ignoreDebug) return;
  // A beat never cuts a note short.
  if (rt::startsWith(animation.name(), "sing")) return;
  playAnim("idle", true);
}

void Boyfriend::idleEnd(bool ignoreDebug) {
  if (debugMode && !ignoreDebug) return;
  restOn("idle");
}
