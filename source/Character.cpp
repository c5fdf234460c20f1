/*
 * Turns a character key into a sprite with animations, drawing offsets and a rest pose, and plays
 * its animations by name. The constructor loads the table; finishConstruction, run by the build
 * factory, then starts the dance, mirrors a player figure and hooks the finish callback. Dancing,
 * singing and resting all go through playAnim, which also sets the drawing offset. holdTimer links
 * update and dance: until it is back at 0, a beat does not send a figure with an ordinary key to
 * "idle".
 */
#include "Character.h"

#include <array>
#include <cstddef>
#include <utility>

#include "Conductor.h"
#include "Paths.h"
#include "characters/CharacterTable.h"
#include "flx/tween/Ease.h"
#include "flx/tween/Tween.h"
#include "rt/Str.h"
#include "rt/Trace.h"

std::shared_ptr<Character> Character::create(double x, double y, const std::string& character, bool isPlayer) {
  return build<Character>(x, y, character, isPlayer);
}

Character::Character(Token, double x, double y, const std::string& character, bool isPlayer)
    : flx::Sprite(x, y), isPlayer(isPlayer), curCharacter(character) {
  antialiasing = true;
  loadFromTable();
}

void Character::loadFromTable() {
  const CharacterEntry* entry = findCharacter(curCharacter);
  if (!entry) {
    TRACE("character \"", curCharacter, "\" is not in the character table: no sheet, no animations");
    return;
  }
  setFrames(Paths::getSparrowAtlas(entry->sheet));
  for (const CharacterAnimation& row : entry->animations) {
    if (row.indices.empty()) {
      animation.addByPrefix(row.name, row.prefix, kCharacterFrameRate, row.looped);
    } else {
      animation.addByIndices(row.name, row.prefix, row.indices, row.postfix, kCharacterFrameRate, row.looped);
    }
  }
  for (const CharacterAnimation& row : entry->animations) {
    // A row without an offset gets no map entry, and playAnim then draws it at 0, 0.
    if (row.offset) addOffset(row.name, row.offset->x, row.offset->y);
  }
  if (entry->sizeFactor > 0) {
    // A sheet width of 200 with a factor of 1.5 gives 300. A factor of 0 or less keeps the sheet's
    // own size.
    setGraphicSize(static_cast<int>(width * entry->sizeFactor));
    updateHitbox();
  }
  if (!entry->startAnimation.empty()) playAnim(entry->startAnimation);
  if (entry->flipX) flipX = true;
}

// Kept out of the constructor because a virtual call there would reach Character::dance instead of
// the derived figure's.
void Character::finishConstruction() {
  dance();
  if (isPlayer) applyPlayerRule();
  // The controller is part of this figure, so the callback cannot outlive it.
  animation.finishCallback = [this](const std::string& name) { animationEnd(name); };
}

void Character::applyPlayerRule() {
  // A toggle, not a set: a player figure the table already flips ends up unflipped.
  flipX = !flipX;
  if (rt::startsWith(curCharacter, "bf")) return;
  swapFrames("singLEFT", "singRIGHT");
  if (animation.exists("singRIGHTmiss")) swapFrames("singRIGHTmiss", "singLEFTmiss");
}

void Character::swapFrames(const std::string& first, const std::string& second) {
  flx::Animation* a = animation.getByName(first);
  // Only the frame lists change places. The names stay, so sing still asks for "singLEFT" and gets
  // the mirrored pose.
  flx::Animation* b = animation.getByName(second);
  // The girlfriend-type keys have no sing frames to exchange.
  if (a && b) std::swap(a->frames, b->frames);
}

void Character::update(double elapsed) {
  if (!isPlayer) {
    if (rt::startsWith(animation.name(), "sing")) holdTimer += elapsed;
    // Four steps, turned from milliseconds into seconds: at 100 ms a step the figure rests after
    // 0.4 s of singing. The timer is cleared even when debugMode makes idleEnd do nothing.
    if (holdTimer >= 4 * Conductor::stepCrochet * 0.001) {
      idleEnd();
      holdTimer = 0;
    }
  }
  if (isGirlfriendKey(curCharacter) && animation.name() == "hairFall" && animation.finished()) {
    playAnim("danceRight");
  }
  flx::Sprite::update(elapsed);
}

void Character::dance(bool ignoreDebug) {
  if (debugMode && !ignoreDebug) return;
  if (isGirlfriendKey(curCharacter)) {
    if (!rt::startsWith(animation.name(), "hair") && canAutoAnim) {
      danced = !danced;
      playAnim(danced ? "danceRight" : "danceLeft", true);
    }
    return;
  }
  // A beat does not cut into a sung phrase.
  if (holdTimer == 0 && !overrideAnim) playAnim("idle", true);
}

void Character::idleEnd(bool ignoreDebug) {
  if (debugMode && !ignoreDebug) return;
  restOn(isGirlfriendKey(curCharacter) ? "danceRight" : "idle");
}

void Character::restOn(const std::string& name) {
  const flx::Animation* rest = animation.getByName(name);
  // A 14-frame animation is started at frame 13. If the name is missing, frame 0 is passed and
  // playAnim keeps the current animation.
  playAnim(name, true, false, rest ? rest->numFrames() - 1 : 0);
}

void Character::playAnim(const std::string& name, bool force, bool reversed, int frame) {
  std::string chosen = name + animMod;
  if (!animation.exists(chosen)) chosen = name;
  // A name the figure lacks leaves the current animation playing.
  if (animation.exists(chosen)) animation.play(chosen, force, reversed, frame);

  // Looks up the animation that is really playing, which may be the animMod variant or, after an
  // unknown name, the earlier one.
  const auto found = animOffsets.find(animation.name());
  if (found != animOffsets.end()) {
    offset.set(found->second[0], found->second[1]);
  } else {
    offset.set(0, 0);
  }

  // The dancer keeps track of which half comes next even while it sings.
  if (curCharacter == "gf") {
    // danced holds the half last shown, so after "singLEFT" the next dance is "danceLeft". The
    // names are compared whole: "singLEFT-alt" changes nothing.
    if (chosen == "singLEFT") {
      danced = true;
    } else if (chosen == "singRIGHT") {
      danced = false;
    }
    if (chosen == "singUP" || chosen == "singDOWN") danced = !danced;
  }
}

void Character::sing(int lane, const std::string& suffix) {
  static constexpr std::array<const char*, 4> kSingAnimations = {"singLEFT", "singDOWN", "singUP", "singRIGHT"};
  if (lane < 0 || lane >= 4) return;
  playAnim(kSingAnimations[static_cast<std::size_t>(lane)] + suffix, true);
}

void Character::addOffset(const std::string& name, double x, double y) { animOffsets[name] = {x, y}; }

void Character::animationEnd(const std::string& name) {
  if ((curCharacter == "emmi" || curCharacter == "emmimdm") && name == "idle") playAnim("idle", false, false, 8);
}

void Character::floatStart(int offset, double time) {
  floating = true;
  floatUp(offset, time);
}

void Character::floatUp(int offset, double time) {
  // The target is taken from y as each half begins: from y 100 with offset 20 the figure goes to
  // 80, and floatDown brings it back to 100.
  floatHalf(y - offset, time, [offset, time](Character& figure) { figure.floatDown(offset, time); });
}

void Character::floatDown(int offset, double time) {
  floatHalf(y + offset, time, [offset, time](Character& figure) {
    if (figure.floating) figure.floatUp(offset, time);
  });
}

void Character::floatStop() { floating = false; }

void Character::floatHalf(double targetY, double time, flx::SharedCallback<void(Character&)> then) {
  flx::Tween::tween(shared_from_this(), {{"y", targetY}, {"alpha", 1}}, time,
                    {.ease = flx::Ease::sineInOut,
                     .owner = this,
                     .onComplete = [this, then = std::move(then)](flx::Tween&) { then(*this); }});
}
