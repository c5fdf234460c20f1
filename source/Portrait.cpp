/*
 * Turns a speaker key into a sheet, a set of still frames and a size factor, then moves the sprite
 * around a home point. The constructor loads and scales the sheet and records home as refx and
 * refy, the scaled bottom edge, which the later placements are computed from. Slides share
 * posTween and fades share alphaTween, so a new motion replaces the running one of its kind while
 * a slide and a fade can overlap.
 */
#include "Portrait.h"

#include <algorithm>

#include "Paths.h"
#include "flx/core/G.h"
#include "flx/tween/VarTween.h"
#include "rt/Num.h"
#include "rt/Trace.h"

namespace {

// `name` is what playFrame asks for; `prefix` selects the frames in the sheet's atlas. Two names
// may share a prefix, as "default" and "smile" do for "gf".
struct Expression {
  const char* name;
  const char* prefix;
};

struct Speaker {
  std::string_view key;
  std::vector<Expression> expressions;  // registered in this order
  const char* start;                    // may name no expression of the sheet
  double sizeFactor;
};

// Built on the first call and constant afterwards, so references into it stay valid.
const std::vector<Speaker>& speakers() {
  static const std::vector<Speaker> table = {
      {"bf", {{"confused", "confused"}, {"default", "default"}, {"soul", "soul"}, {"thumbsup", "thumbsup"}},
       "default", 0.4},
      {"bfevil", {{"confused", "B3"}, {"default", "B2"}, {"annoyed", "B4"}, {"thumbsup", "B5"}}, "neutral", 0.4},
      {"emmy",
       {{"default", "emmimotuhclosed.png"},
        {"annoyed", "emmiannoyed.png"},
        {"sad", "emmisad.png"},
        {"smile", "emmimouthopen"}},
       "default", 0.3},
      {"emmy2",
       {{"H1", "Emmi2.png instance 1"},
        {"H2", "Emmi4.png instance 1"},
        {"H3", "Emmi5.png instance 1"},
        {"dark1", "Emmi1.png instance 1"},
        {"dark2", "Emmi3.png instance 1"}},
       "H1", 0.25},
      {"emmyevil", {{"grin", "grin"}, {"sweat", "sweat"}, {"mouthopen", "mouthopen"}}, "mouthopen", 0.3},
      {"gf",
       {{"default", "gfneutral.png"},
        {"happy", "gfhappycheer.png"},
        {"smile", "gfneutral.png"},
        {"surprised", "gfshock.png"},
        {"scared", "gfshockKIWAMI.png"}},
       "default", 0.45},
      {"gfmdm",
       {{"bored", "gfevilhm.png"},
        {"default", "gfevil.png"},
        {"smile", "gfevilmouthopen.png"},
        {"angry", "gfevildisgust.png"},
        {"laugh", "gfevilhappy.png"},
        {"surprised", "gfevildisgust.png"}},
       "default", 0.25},
  };
  return table;
}

// The result of the search is dereferenced unchecked, so the key must be in the table.
// defineCharacter ensures this by replacing keys outside `characters`; a new speaker therefore
// needs an entry in both lists.
const Speaker& speakerOf(std::string_view key) {
  const auto& table = speakers();
  return *std::find_if(table.begin(), table.end(), [&](const Speaker& speaker) { return speaker.key == key; });
}

}  // namespace

const std::vector<std::string> Portrait::characters = {"bf", "gf", "emmy", "emmy2", "gfmdm", "emmyevil", "bfevil"};

Portrait::Portrait(double x, double y, const std::string& character) : flx::Sprite(x, y), character(character) {
  defineCharacter(character);
  // Needs the width and `resize` that defineCharacter has just set: a 500 wide frame at 0.4
  // becomes 200 wide.
  setGraphicSize(rt::stdInt(width * resize));
  updateHitbox();
  scrollFactor.set(0, 0);
  antialiasing = true;
  refx = x;
  // Taken after scaling, so the bottom line belongs to the size that is shown.
  refy = y + height;
  // A speaker without a "default" expression, such as "emmy2", keeps its starting frame "H1" here.
  playFrame();
  setAlpha(1);
  // Has to follow playFrame, which makes the portrait visible.
  visible = false;
}

void Portrait::defineCharacter(std::string key) {
  // `key` is a copy, so the replacement leaves the `character` member as it was given.
  if (std::find(characters.begin(), characters.end(), key) == characters.end()) key = "bf";
  TRACE(key);
  setFrames(Paths::getSparrowAtlas("portraits/" + key));
  // Read between loading and scaling; updateSize relies on these being unscaled.
  originalWidth = width;
  originalHeight = height;
  const Speaker& speaker = speakerOf(key);
  for (const Expression& expression : speaker.expressions) addAnim(expression.name, expression.prefix);
  resize = speaker.sizeFactor;
  animation.play(speaker.start);
}

void Portrait::addAnim(const std::string& name, std::string_view prefix) {
  // Frame rate 0 without looping holds the animation on its first frame.
  animation.addByPrefix(name, prefix, 0, false);
}

void Portrait::addAnim2(const std::string& name, std::string_view prefix, const std::vector<int>& indices) {
  animation.addByIndices(name, prefix, indices, "", 0, false);
}

void Portrait::updateSize() {
  // Starts from the unscaled width, so repeated calls do not compound. The y is left alone; the
  // next placeAt puts the bottom edge back on refy.
  setGraphicSize(rt::stdInt(originalWidth * resize));
  updateHitbox();
}

void Portrait::playFrame(const std::optional<std::string>& expression) {
  visible = true;
  animation.play(expression.value_or("default"));
  flipX = false;
  // Must come before placeAt, which uses the height of the new frame: with refy 600, a 300 high
  // frame stands at y 300 and a 250 high one at 350.
  updateHitbox();
  placeAt(refx);
}

void Portrait::hide() {
  if (alphaTween) alphaTween->cancel();
  if (posTween) posTween->cancel();
  // A fade cancelled halfway leaves a partial alpha behind, so it is restored here.
  setAlpha(1);
  visible = false;
}

// The tint multiplies the picture's colours, so black leaves a silhouette; white gives the picture
// back unchanged.
void Portrait::black() { color = 0x000000; }

void Portrait::resetColor() { color = 0xFFFFFF; }

void Portrait::effectEnterStageLeft(double duration) {
  // The slide ends where the portrait stood at the call, not necessarily at refx: after
  // effectFlipRight it enters to the mirrored place.
  const double home = x;
  x = -width;
  slideTo(home, duration, flx::Ease::circOut);
}

void Portrait::effectEnterStageRight(double duration) {
  const double home = x;
  x = flx::G::width();
  slideTo(home, duration, flx::Ease::circOut);
}

// Starts from the current x and ends just outside the screen; `visible` stays set.
void Portrait::effectExitStageLeft(double duration) { slideTo(-width, duration, flx::Ease::circIn); }

void Portrait::effectExitStageRight(double duration) { slideTo(flx::G::width(), duration, flx::Ease::circIn); }

void Portrait::effectFadeIn(double duration) {
  // The tween starts from the current alpha, so the starting value is set first.
  setAlpha(0);
  fadeTo(1, duration);
}

void Portrait::effectFadeOut(double duration) {
  setAlpha(1);
  fadeTo(0, duration);
}

void Portrait::effectToLeft(double duration) {
  placeAt(mirroredX());
  slideTo(refx, duration, flx::Ease::quintOut);
}

void Portrait::effectToRight(double duration) {
  placeAt(refx);
  slideTo(mirroredX(), duration, flx::Ease::quintOut);
}

void Portrait::effectFlipRight() { placeAt(mirroredX()); }

void Portrait::effectFlipDirection() { flipX = true; }

// On a 1280 wide screen, refx 100 and width 200 give 980: the right edge is then 100 from the
// screen's right side. The result changes with the current width.
double Portrait::mirroredX() const { return flx::G::width() - refx - width; }

void Portrait::placeAt(double newX) {
  x = newX;
  y = refy - height;
}

void Portrait::slideTo(double target, double duration, flx::EaseFunction ease) {
  // Without this, two tweens would write x at once. shared_from_this also requires a shared_ptr
  // owner, so no motion can start inside the constructor.
  if (posTween) posTween->cancel();
  posTween = flx::Tween::tween(shared_from_this(), {{"x", target}}, duration, {.ease = ease});
}

void Portrait::fadeTo(double target, double duration) {
  if (alphaTween) alphaTween->cancel();
  alphaTween = flx::Tween::tween(shared_from_this(), {{"alpha", target}}, duration);
}
