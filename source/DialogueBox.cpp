/*
 * Plays a script over the stage: the constructor stacks the layers, update waits for the box to
 * open and shows the first line, and each accepted key press drops the head of dialogueList and
 * shows the next. showHeadLine splits that head through cleanDialog and either types it or carries
 * out a command; startDialogue repeats this until a line waits. Effects stay in two parallel
 * queues until then and reach the portraits through a name table. endDialogue closes with a timed
 * fade that hands over to finishThing.
 */
#include "DialogueBox.h"

#include <iterator>
#include <map>
#include <string_view>

#include "Paths.h"
#include "PlayState.h"
#include "flx/core/Axes.h"
#include "flx/core/Color.h"
#include "flx/core/G.h"
#include "flx/input/KeyCode.h"
#include "flx/input/Keyboard.h"
#include "flx/sound/SoundFrontEnd.h"
#include "flx/tween/Ease.h"
#include "flx/tween/VarTween.h"
#include "platform/Assets.h"
#include "rt/Error.h"
#include "rt/Num.h"
#include "rt/Str.h"
#include "rt/Trace.h"
#include "widgets/BottomPrompt.h"

namespace {

const char* const kFont = "Pixel Arial 11 Bold";
constexpr double kTypingDelay = 0.04;
constexpr double kEndSeconds = 1.2;
constexpr double kMusicFadeSeconds = 1.5;

std::shared_ptr<flx::Sound> currentMusic() { return flx::G::sound().music; }

/// A script volume: its leading number, 0 when it has none.
double volumeOf(const std::string& text) {
  const double volume = rt::parseFloat(text);
  return rt::isNaN(volume) ? 0 : volume;
}

/// The effect lines' names and what each asks of the box, given the line's
/// parameter as seconds ("toLeft" and "toRight" always take 1 s).
const std::map<std::string_view, void (*)(DialogueBox&, double)>& effects() {
  // Built once, on the first call. The keys view string literals, which last as long as the
  // program, and lambdas without captures convert to the plain function pointers stored here.
  static const std::map<std::string_view, void (*)(DialogueBox&, double)> table = {
      {"black", [](DialogueBox& box, double) { box.black(); }},
      {"resetColor", [](DialogueBox& box, double) { box.resetColor(); }},
      {"enterStageLeft", [](DialogueBox& box, double seconds) { box.effectEnterStageLeft(seconds); }},
      {"enterStageRight", [](DialogueBox& box, double seconds) { box.effectEnterStageRight(seconds); }},
      {"exitStageLeft", [](DialogueBox& box, double seconds) { box.effectExitStageLeft(seconds); }},
      {"exitStageRight", [](DialogueBox& box, double seconds) { box.effectExitStageRight(seconds); }},
      {"fadeIn", [](DialogueBox& box, double seconds) { box.effectFadeIn(seconds); }},
      {"fadeOut", [](DialogueBox& box, double seconds) { box.effectFadeOut(seconds); }},
      {"flip", [](DialogueBox& box, double) { box.effectFlipDirection(); }},
      {"rightSide", [](DialogueBox& box, double) { box.effectFlipRight(); }},
      {"toLeft", [](DialogueBox& box, double) { box.effectToLeft(); }},
      {"toRight", [](DialogueBox& box, double) { box.effectToRight(); }},
  };
  return table;
}

}  // namespace

DialogueBox::DialogueBox(std::vector<std::string> dialogueList, bool debugMode)
    : dialogueList(std::make_move_iterator(dialogueList.begin()), std::make_move_iterator(dialogueList.end())),
      debugMode(debugMode) {
  unlockTimer_->start(0.5, [this](flx::Timer&) { canAdvance = true; });

  // Must be settled before buildBox and the text colour below, which both go by it through
  // usesNewTextBox. The fallback name is itself one of the new-box songs.
  const std::optional<std::string> songName = PlayState::SONG["song"].asString();
  song = songName ? rt::toLowerCase(*songName) : "trippin";
  if (song == "mentor" || song == "brambles") {
    if (auto music = currentMusic()) music->fadeIn(1, 0, 0.8);
  }

  const int width = flx::G::width();
  const int height = flx::G::height();
  // Members draw in the order they are added, so the add calls are also the layering: backdrop,
  // tint, cutscene image, portraits, speech box, skip prompt, dialogue text.
  blackBG = std::make_shared<flx::Sprite>(-256, -256);
  blackBG->makeGraphic(width * 2, height * 2, 0xFF000000);
  add(blackBG);

  bgFade = std::make_shared<flx::Sprite>(-200, -200);
  bgFade->makeGraphic(rt::stdInt(width * 1.3), rt::stdInt(height * 1.3), 0xFFB3DFD8);
  bgFade->scrollFactor.set(0, 0);
  bgFade->setAlpha(0);
  add(bgFade);

  cutsceneImage = std::make_shared<flx::Sprite>(0, 0);
  cutsceneImage->visible = false;
  add(cutsceneImage);

  flx::Tween::tween(bgFade, {{"alpha", 0.7}}, 1, {.ease = flx::Ease::circOut});

  buildBox();

  portraitBF = addPortrait(50, 126, "bf");
  portraitBFEVIL = addPortrait(54, 143, "bfevil");
  portraitGF = addPortrait(-20, 130, "gf");
  portraitGFMDM = addPortrait(70, 173, "gfmdm");
  portraitEMMY = addPortrait(-10, 80, "emmy");
  portraitEMMY2 = addPortrait(93, 154, "emmy2");
  portraitEMMYEVIL = addPortrait(98, 150, "emmyevil");

  box->animation.play("normalOpen");
  // Takes 0.9 of the current width, so it builds on buildBox: the new text box is already at 0.65
  // and ends near 0.585. updateHitbox has to follow, because centring reads the width, not the
  // scale.
  box->setGraphicSize(rt::stdInt(box->width * 0.9));
  box->updateHitbox();
  box->antialiasing = true;
  add(box);
  box->screenCenter(flx::Axes::X);

  skipText = std::make_shared<BottomPrompt>("Press SPACE to skip the dialogue.\n");
  add(skipText);

  swagDialogue = std::make_shared<flx::TypeText>(190, 500, rt::stdInt(width * 0.65), "", 32);
  swagDialogue->setFont(kFont);
  swagDialogue->color = usesNewTextBox() ? flx::Color::WHITE : flx::Color::BLACK;
  swagDialogue->finishSounds = true;
  swagDialogue->sounds = {flx::G::sound().load(Paths::sound("pixelText"), 0.6)};
  add(swagDialogue);
}

// Decides the sprite sheet, the box's size and position, and whether the text is white or black,
// so adding a song here changes all of them together.
bool DialogueBox::usesNewTextBox() const { return song == "canned" || song == "trippin" || song == "vervain"; }

void DialogueBox::buildBox() {
  box = std::make_shared<flx::Sprite>(-20, 45);
  if (usesNewTextBox()) {
    box->setFrames(Paths::getSparrowAtlas("newTextBox"));
    box->animation.addByPrefix("normalOpen", "Text Box Appear", 24, false);
    box->animation.addByPrefix("normal", "Text Box Appear", 24, true);
    box->y += 325;
    box->x += 140;
    box->setGraphicSize(rt::stdInt(box->width * 0.65));
    box->updateHitbox();
  } else {
    box->setFrames(Paths::getSparrowAtlas("speech_bubble_talking"));
    box->animation.addByPrefix("normalOpen", "Speech Bubble Normal Open", 24, false);
    box->animation.addByPrefix("normal", "speech bubble normal", 24, true);
    box->y += 345;
    box->x += 60;
    box->flipX = true;
  }
}

std::shared_ptr<Portrait> DialogueBox::addPortrait(double x, double y, const std::string& key) {
  auto portrait = std::make_shared<Portrait>(x, y, key);
  add(portrait);
  return portrait;
}

void DialogueBox::update(double elapsed) {
  // Holds for one frame only: playing "normal" changes the animation's name, so the next check
  // fails and the loop is not started again on every update.
  if (openingFinished()) {
    box->animation.play("normal");
    dialogueOpened = true;
  }
  if (dialogueOpened && !dialogueStarted) {
    startDialogue();
    dialogueStarted = true;
  }
  const flx::Keyboard& keys = flx::G::keys();
  // Tested before the general key check: SPACE counts as any key too, and setting isEnding here
  // keeps the same press from also advancing.
  if (keys.justPressed(flx::Key::SPACE) && !isEnding) {
    isEnding = true;
    endDialogue();
  }
  if (keys.justPressed(flx::Key::ANY) && dialogueStarted && canAdvance && !isEnding && !debugMode) advance();
  flx::SpriteGroup::update(elapsed);
}

bool DialogueBox::openingFinished() const {
  // Without the opening animation (a missing or broken sheet) the dialogue
  // would never start: it counts as finished once.
  if (!box->animation.exists("normalOpen")) return !dialogueOpened;
  return box->animation.name() == "normalOpen" && box->animation.finished();
}

// The lock closes first and reopens 0.15 s later, which limits how fast repeated presses run
// through the script. The last line is not removed; it ends the dialogue.
void DialogueBox::advance() {
  canAdvance = false;
  unlockTimer_->start(0.15, [this](flx::Timer&) { canAdvance = true; });
  flx::G::sound().play(Paths::sound("clickText"), 0.8);
  if (dialogueList.size() == 1) {
    if (!isEnding) {
      isEnding = true;
      endDialogue();
    }
  } else {
    removeHead();
    startDialogue();
  }
}

// The loop ends even when commands use up the script: cleanDialog then puts an empty line without
// a speaker into the list, and showHeadLine treats that as a line that waits.
void DialogueBox::startDialogue() {
  // Command lines run one after another in this frame; a loop rather than
  // the call chain the script reads as, so a long run of commands cannot
  // exhaust the stack.
  while (!showHeadLine()) removeHead();
}

bool DialogueBox::showHeadLine() {
  // Has to come first and run once per line: it sets the speaker and expression tested below and
  // cuts the head down to its text, which a second pass would parse as a script line.
  cleanDialog();
  hideAll();
  box->visible = true;
  box->flipX = true;
  swagDialogue->visible = true;

  for (const auto& portrait : portraitArray()) {
    if (curCharacter == portrait->character) {
      portrait->playFrame(curAnim);
      typeHeadLine();
      return true;
    }
  }
  if (curCharacter == "bg") {
    showBackground();
    return false;
  }
  // Stands before the general effect branch, which would otherwise queue "hidden" as an effect and
  // move on without waiting.
  if (curCharacter == "effect" && curAnim == "hidden") {
    swagDialogue->visible = false;
    box->visible = false;
    swagDialogue->resetText("");
    swagDialogue->start(kTypingDelay, true);
    runEffectsQue();
    return true;
  }
  if (curCharacter == "effect") {
    queueEffect();
    return false;
  }
  if (curCharacter == "music") {
    runMusicCommand();
    return false;
  }
  if (curCharacter == "sound") {
    playSound();
    return false;
  }
  TRACE("default dialogue event");
  portraitBF->playFrame();
  typeHeadLine();
  return true;
}

void DialogueBox::typeHeadLine() {
  swagDialogue->resetText(dialogueList.front());
  swagDialogue->start(kTypingDelay, true);
  runEffectsQue();
}

void DialogueBox::showBackground() {
  if (curAnim == "hide") {
    cutsceneImage->visible = false;
    return;
  }
  cutsceneImage->visible = true;
  // A fresh copy from disk each time; the asset layer refuses names that
  // would lead outside the asset folder, and a missing image is traced.
  cutsceneImage->loadGraphic(Paths::file("bg/" + rt::orNull(curAnim), "images", "png"), false, 0, 0, true);
}

void DialogueBox::queueEffect() {
  // The two queues are filled in step, so one index fits both. ":effect:fadeIn:0.5" stores
  // "fadeIn" and "0.5"; the parameter becomes a number only when the effect runs.
  effectQue.push_back(curAnim.value_or(""));
  effectParamQue.push_back(dialogueList.front());
}

// ":music:fadeIn:0.8" raises the current track from silence to 0.8 over 1.5 s. A word other than
// the three tested is a track name, with the parameter as its volume.
void DialogueBox::runMusicCommand() {
  const std::string& parameter = dialogueList.front();
  const auto music = currentMusic();
  // Without any music yet only a track line has something to act on.
  if (curAnim == "fadeIn") {
    if (music) music->fadeIn(kMusicFadeSeconds, 0, volumeOf(parameter));
  } else if (curAnim == "fadeOut") {
    if (music) music->fadeOut(kMusicFadeSeconds, 0);
  } else if (curAnim == "stop") {
    if (music) music->stop();
  } else {
    flx::G::sound().playMusic(Paths::music(rt::orNull(curAnim)), volumeOf(parameter));
  }
}

// An earlier sound line is stopped before the new one plays, and the handle is kept so that
// endDialogue can cut it off.
void DialogueBox::playSound() {
  if (sound) sound->stop();
  sound = flx::G::sound().load(platform::Assets::getSound(Paths::sound(rt::orNull(curAnim)), false));
  sound->play(true);
}

void DialogueBox::cleanDialog() {
  while (!dialogueList.empty() && dialogueList.front().empty()) removeHead();
  const std::string head = dialogueList.empty() ? std::string() : dialogueList.front();
  const std::vector<std::string> pieces = dialogueList.empty() ? std::vector<std::string>() : rt::split(head, ":");
  const auto piece = [&](std::size_t index) {
    return index < pieces.size() ? std::optional<std::string>(pieces[index]) : std::nullopt;
  };
  curCharacter = piece(1);
  curAnim = piece(2);
  // The text is cut by position, not taken as the fourth piece, so colons inside it survive. For
  // ":bf:happy:Wait: what?" the offset is 2 + 5 + 3 = 10, the 3 being the colons, which leaves
  // "Wait: what?".
  std::string text = rt::trim(rt::substr(head, rt::length(curCharacter) + rt::length(curAnim) + 3));
  // The list is never left empty here, so callers may read front() without a test.
  if (dialogueList.empty()) {
    dialogueList.push_back(std::move(text));
  } else {
    dialogueList.front() = std::move(text);
  }
}

void DialogueBox::runEffectsQue() {
  // All queued effects start within this one call, in script order, and names that are not in the
  // table are passed over.
  const std::size_t count = effectQue.size();
  for (std::size_t i = 0; i < count; ++i) {
    const auto effect = effects().find(effectQue[i]);
    if (effect != effects().end()) effect->second(*this, rt::parseFloat(effectParamQue[i]));
  }
  // Both queues are reset together, so their indices stay matched and the next line does not
  // repeat these effects.
  effectQue = {""};
  effectParamQue = {""};
}

// Callers set isEnding first, which keeps this to one run. Portraits are hidden at once, while the
// layers and the music fade over the same 1.2 s as the timer that then calls finishThing.
void DialogueBox::endDialogue() {
  hideAll();
  if (sound) sound->stop();
  for (const auto& layer : std::vector<std::shared_ptr<flx::Sprite>>{box, bgFade, cutsceneImage, swagDialogue,
                                                                     blackBG, skipText}) {
    flx::Tween::tween(layer, {{"alpha", 0}}, kEndSeconds, {.ease = flx::Ease::circOut});
  }
  if (auto music = currentMusic()) music->fadeOut(kEndSeconds, 0);
  endTimer_->start(kEndSeconds, [this](flx::Timer&) {
    if (!finishThing) throw rt::Error("DialogueBox: the dialogue ended before its finishThing was set");
    finishThing();
    kill();
    if (auto music = currentMusic()) music->stop();
  });
}

std::vector<std::shared_ptr<Portrait>> DialogueBox::portraitArray() const {
  // A new portrait has to be listed here as well: speaker matching, hiding and the effects all go
  // through this list.
  return {portraitBF, portraitBFEVIL, portraitGF, portraitGFMDM, portraitEMMY, portraitEMMY2, portraitEMMYEVIL};
}

void DialogueBox::forEachPortrait(void (Portrait::*operation)()) const {
  for (const auto& portrait : portraitArray()) ((*portrait).*operation)();
}

void DialogueBox::forEachPortrait(void (Portrait::*operation)(double), double duration) const {
  for (const auto& portrait : portraitArray()) ((*portrait).*operation)(duration);
}

void DialogueBox::hideAll() { forEachPortrait(&Portrait::hide); }

void DialogueBox::black() { forEachPortrait(&Portrait::black); }

void DialogueBox::resetColor() { forEachPortrait(&Portrait::resetColor); }

void DialogueBox::effectFlipDirection() { forEachPortrait(&Portrait::effectFlipDirection); }

void DialogueBox::effectFlipRight() { forEachPortrait(&Portrait::effectFlipRight); }

void DialogueBox::effectEnterStageLeft(double duration) {
  forEachPortrait(&Portrait::effectEnterStageLeft, duration);
}

void DialogueBox::effectEnterStageRight(double duration) {
  forEachPortrait(&Portrait::effectEnterStageRight, duration);
}

void DialogueBox::effectExitStageLeft(double duration) {
  forEachPortrait(&Portrait::effectExitStageLeft, duration);
}

void DialogueBox::effectExitStageRight(double duration) {
  forEachPortrait(&Portrait::effectExitStageRight, duration);
}

void DialogueBox::effectFadeIn(double duration) {
  forEachPortrait(&Portrait::effectFadeIn, duration);
}

void DialogueBox::effectFadeOut(double duration) {
  forEachPortrait(&Portrait::effectFadeOut, duration);
}

void DialogueBox::effectToLeft(double duration) {
  forEachPortrait(&Portrait::effectToLeft, duration);
}

void DialogueBox::effectToRight(double duration) {
  forEachPortrait(&Portrait::effectToRight, duration);
}

// Does nothing on an empty list, where pop_front would be undefined behaviour.
void DialogueBox::removeHead() {
  if (!dialogueList.empty()) dialogueList.pop_front();
}
