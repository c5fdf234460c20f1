#pragma once
// The dialogue that covers the stage before a story song: a backdrop, a
// speech box, seven speaker portraits and a typewriter text, playing a
// script line by line.
//
// A script line is ":" speaker ":" expression ":" text. A speaker key shows
// that portrait with the expression and types the text, then waits for a
// key; "bg", "effect", "music" and "sound" lines are commands, run at once
// in a chain until the next line that waits ("effect" lines queue a motion
// for the portraits of that next line; ":effect:hidden:" hides box and text
// and waits). Any key advances (after a short lock), SPACE skips the rest.
// At the end everything fades out, then finishThing is called once and the
// box kills itself.
//
// The box owns its timers: they stop when it is destroyed or freed, so
// finishThing is never called on behalf of a box that is gone.
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Portrait.h"
#include "flx/display/SpriteGroup.h"
#include "flx/sound/Sound.h"
#include "flx/text/Text.h"
#include "flx/text/TypeText.h"
#include "flx/timer/Timer.h"

class DialogueBox : public flx::SpriteGroup {
 public:
  /// `dialogueList`: the script's lines, consumed from the head. With
  /// debugMode keys other than SPACE do not advance.
  explicit DialogueBox(std::vector<std::string> dialogueList, bool debugMode = false);

  std::shared_ptr<flx::Sprite> box;
  std::shared_ptr<flx::Text> skipText;
  std::shared_ptr<flx::TypeText> swagDialogue;
  /// The image of "bg" lines.
  std::shared_ptr<flx::Sprite> cutsceneImage;
  std::shared_ptr<flx::Sprite> bgFade;
  std::shared_ptr<flx::Sprite> blackBG;

  std::shared_ptr<Portrait> portraitBF;
  std::shared_ptr<Portrait> portraitBFEVIL;
  std::shared_ptr<Portrait> portraitGF;
  std::shared_ptr<Portrait> portraitGFMDM;
  std::shared_ptr<Portrait> portraitEMMY;
  std::shared_ptr<Portrait> portraitEMMY2;
  std::shared_ptr<Portrait> portraitEMMYEVIL;

  /// The lines still to play; the head is the line on screen.
  std::deque<std::string> dialogueList;
  /// Speaker and expression of the head line; absent where the line has
  /// no such piece.
  std::optional<std::string> curCharacter;
  std::optional<std::string> curAnim;
  /// Effects queued by "effect" lines and their parameters, run when the
  /// next waiting line shows.
  std::vector<std::string> effectQue{""};
  std::vector<std::string> effectParamQue{""};
  /// The sound of the last "sound" line.
  std::shared_ptr<flx::Sound> sound;
  /// Called once, when the box has faded out. The creator sets it; it must
  /// be set by then (an rt::Error otherwise).
  std::function<void()> finishThing;
  /// The loaded song's name in lower case, "trippin" without one.
  std::string song;

  bool canAdvance = false;
  bool dialogueOpened = false;
  bool dialogueStarted = false;
  bool isEnding = false;
  bool debugMode = false;

  void update(double elapsed) override;

  /// Shows the head line, running command lines until one waits.
  void startDialogue();
  /// Drops empty lines at the head, then splits the head line into
  /// curCharacter, curAnim and its text, which replaces it.
  void cleanDialog();
  /// Runs the queued effects in order, then empties both queues.
  void runEffectsQue();
  /// Fades everything out; finishThing follows 1.2 s later.
  void endDialogue();

  /// BF, BFEVIL, GF, GFMDM, EMMY, EMMY2, EMMYEVIL.
  std::vector<std::shared_ptr<Portrait>> portraitArray() const;
  // Each calls the portrait operation of the same name on every portrait.
  void hideAll();
  void black();
  void resetColor();
  void effectFlipDirection();
  void effectFlipRight();
  void effectEnterStageLeft(double duration = 1);
  void effectEnterStageRight(double duration = 1);
  void effectExitStageLeft(double duration = 1);
  void effectExitStageRight(double duration = 1);
  void effectFadeIn(double duration = 1);
  void effectFadeOut(double duration = 1);
  void effectToLeft(double duration = 1);
  void effectToRight(double duration = 1);

 private:
  bool usesNewTextBox() const;
  void buildBox();
  std::shared_ptr<Portrait> addPortrait(double x, double y, const std::string& key);
  /// The opening animation has ended (a sheet without it counts as ended).
  bool openingFinished() const;
  void advance();
  /// Shows the head line; false for a command line, which is then dropped.
  bool showHeadLine();
  /// The head line's text typed anew, then the queued effects.
  void typeHeadLine();
  void showBackground();
  void queueEffect();
  void runMusicCommand();
  void playSound();
  void forEachPortrait(void (Portrait::*operation)()) const;
  void forEachPortrait(void (Portrait::*operation)(double), double duration) const;
  void removeHead();

  // One timer opens the advance lock (0.5 s after construction, 0.15 s after
  // each advance); the other ends the dialogue.
  std::shared_ptr<flx::Timer> unlockTimer_ = std::make_shared<flx::Timer>(*this);
  std::shared_ptr<flx::Timer> endTimer_ = std::make_shared<flx::Timer>(*this);
};
