#pragma once
// The figure the player sings with: a Character that always stands on the
// player's side. It is not sent back to rest by sing time (the judging does
// that), a finished miss returns it to its rest pose, and a finished death
// goes on into the looping death animation.
#include <memory>
#include <string>

#include "Character.h"

class Boyfriend : public Character {
 public:
  static std::shared_ptr<Boyfriend> create(double x, double y, const std::string& character = "bf");

  Boyfriend(Token, double x, double y, const std::string& character);

  void update(double elapsed) override;
  /// "idle" again, unless the figure is singing.
  void dance(bool ignoreDebug = false) override;
  /// The last frame of "idle".
  void idleEnd(bool ignoreDebug = false) override;
};
