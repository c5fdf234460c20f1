/*
 * Runs dialogue scripts through the box and checks what each line does to portraits, text,
 * pictures, music and sounds. A script is a list of lines: command lines run at once and fall
 * away, while a speech line, or the hidden effect, stays until a key advances. The tests build a
 * box over a chosen song, add it to the running state and step until its first line shows, then
 * move on with key taps. Time matters throughout, as keys are locked for half a second after
 * construction and 0.15 s after each advance. The end fades out before finishThing runs.
 */
#include "DialogueBox.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Paths.h"
#include "PlayState.h"
#include "flx/core/G.h"
#include "flx/core/State.h"
#include "flx/input/KeyCode.h"
#include "flx/sound/SoundFrontEnd.h"
#include "rt/Error.h"
#include "rt/Num.h"
#include "source/GameTest.h"
#include "source/TempAssets.h"

namespace {

using Lines = std::vector<std::string>;

class DialogueBoxTest : public GameTest {
 protected:
  /// A box for the song `songName` (none: no chart loaded), not yet added.
  std::shared_ptr<DialogueBox> make(Lines lines, const char* songName = "popped", bool debugMode = false) {
    // Set before the box is built, because the box picks its song, and with it its look, in the
    // constructor.
    PlayState::SONG = songName ? rt::Value::object({{"song", std::string(songName)}}) : rt::Value();
    auto box = std::make_shared<DialogueBox>(std::move(lines), debugMode);
    // Counting the calls, instead of setting a flag, lets tests tell one call from two.
    box->finishThing = [this] { ++finished; };
    return box;
  }
  /// A box added to the running state and stepped until its first line shows.
  std::shared_ptr<DialogueBox> open(Lines lines, const char* songName = "popped", bool debugMode = false) {
    auto box = make(std::move(lines), songName, debugMode);
    flx::G::state()->add(box);
    // The limit of 300 frames makes a box that never opens fail the check below instead of hanging
    // the test.
    for (int i = 0; i < 300 && !box->dialogueStarted; ++i) h.step();
    EXPECT_TRUE(box->dialogueStarted);
    return box;
  }
  /// Past the half-second lock after construction.
  std::shared_ptr<DialogueBox> openUnlocked(Lines lines) {
    auto box = open(std::move(lines));
    h.stepFor(0.5);
    EXPECT_TRUE(box->canAdvance);
    return box;
  }
  // The key is down for exactly one frame. The release is only seen at the next step, so two taps
  // in a row need different keys to count as two presses.
  void tap(int key) {
    h.pressFlxKey(key);
    h.step();
    h.releaseFlxKey(key);
  }
  /// Advances and lets the 0.15 s lock run out.
  void advance() {
    tap(flx::Key::ENTER);
    h.stepFor(0.16);
  }
  // Lists visible portraits in the order of portraitArray, whatever their alpha: one faded to 0
  // still counts as shown.
  static std::vector<std::string> shownPortraits(const DialogueBox& box) {
    std::vector<std::string> shown;
    for (const auto& portrait : box.portraitArray()) {
      if (portrait->visible) shown.push_back(portrait->character);
    }
    return shown;
  }
  static void startMusic(double volume) { flx::G::sound().playMusic(Paths::music("brunch"), volume); }

  // Starts at 0 for every test, since each test gets a fresh fixture.
  int finished = 0;
};

TEST_F(DialogueBoxTest, ASpeechLineShowsItsSpeakerAloneAndTypesItsText) {
  struct Case {
    Lines lines;
    const char* shown;       // the one visible portrait
    const char* expression;  // its animation
    const char* text;        // what is typed
    bool defaultEvent;       // "default dialogue event" traced
  };
  // A speech line reads ":speaker:expression:text", and the text is cut at len(speaker) +
  // len(expression) + 3 rather than split off. For ":gf:happy:Hi there" that is 2 + 5 + 3 = 10,
  // and colons inside the text survive. Blank lines are skipped. An unknown speaker falls back to
  // bf with the default expression, but its own name still sets the cut.
  const Case cases[] = {
      {{":gf:happy:Hi there"}, "gf", "happy", "Hi there", false},
      {{":emmy:smile:Time: now, or later"}, "emmy", "smile", "Time: now, or later", false},
      {{":bf"}, "bf", "default", "", false},  // no expression: "default"
      {{"", "", ":bfevil:annoyed:Bep!"}, "bfevil", "annoyed", "Bep!", false},
      {{":gfmdm:laugh:   Spaced   "}, "gfmdm", "laugh", "Spaced", false},
      // The play state's placeholder line: its text is taken for an
      // expression bf lacks, and the cut leaves nothing to type.
      {{":bf:strange code"}, "bf", "default", "", false},
      {{":dad:>:]"}, "bf", "default", "]", true},
      {{":whoever:wave:Hello"}, "bf", "default", "Hello", true},
      // Without the leading colon the pieces shift: speaker "default", and
      // the text is cut at len("default") + len("Hello there") + 3.
      {{"bf:default:Hello there"}, "bf", "default", "e", true},
      {{}, "bf", "default", "", true},
      {{"", ""}, "bf", "default", "", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lines.empty() ? "(no lines)" : c.lines.back());
    h.clearTraces();
    auto box = open(c.lines);
    EXPECT_EQ(shownPortraits(*box), std::vector<std::string>{c.shown});
    for (const auto& portrait : box->portraitArray()) {
      if (portrait->visible) {
        EXPECT_EQ(portrait->animation.name(), c.expression);
      }
    }
    EXPECT_EQ(box->swagDialogue->finalText(), c.text);
    // The front entry is replaced by the bare text once the line has been read.
    EXPECT_EQ(box->dialogueList.front(), c.text);
    EXPECT_TRUE(box->box->visible);
    EXPECT_TRUE(box->swagDialogue->visible);
    EXPECT_EQ(h.hasTrace("default dialogue event"), c.defaultEvent);
    // A box left in the state would go on updating and reacting beside the next case's box.
    flx::G::state()->remove(box, true);
  }
}

TEST_F(DialogueBoxTest, AnEmptyExpressionKeepsThePortraitsFrame) {
  auto box = openUnlocked({":gf:happy:a", ":gf::b"});
  advance();
  EXPECT_TRUE(box->portraitGF->visible);
  // The expression is present but empty, which differs from a missing one: a missing one becomes
  // "default", an empty one leaves the animation alone.
  EXPECT_EQ(box->curAnim, std::optional<std::string>(""));
  EXPECT_EQ(box->portraitGF->animation.name(), "happy");
  EXPECT_EQ(box->swagDialogue->finalText(), "b");
}

TEST_F(DialogueBoxTest, CommandLinesRunInTheOpeningFrameAndTheTextTypesAtFortyMillisecondsACharacter) {
  auto box = open({":bg:mansion:", ":effect:fadeIn:0.5", ":emmy:smile:Welcome to the soda tasting!"});
  // Both commands are gone by the time the first line shows, so only the speech is left.
  EXPECT_EQ(box->dialogueList, (std::deque<std::string>{"Welcome to the soda tasting!"}));
  EXPECT_TRUE(box->cutsceneImage->visible);
  ASSERT_TRUE(box->cutsceneImage->graphic());
  EXPECT_EQ(box->cutsceneImage->frameWidth(), 1280);
  EXPECT_EQ(box->cutsceneImage->frameHeight(), 720);
  EXPECT_EQ(shownPortraits(*box), std::vector<std::string>{"emmy"});
  EXPECT_EQ(box->portraitEMMY->animation.name(), "smile");
  EXPECT_LT(box->portraitEMMY->alpha(), 0.05);
  EXPECT_DOUBLE_EQ(box->swagDialogue->delay, 0.04);
  EXPECT_LE(box->swagDialogue->text().size(), 1u);

  h.stepFor(0.2);  // five characters' worth
  // After 0.2 s of a 0.5 s fade the alpha is 0.2 / 0.5 = 0.4, and at 0.04 s a character 0.2 / 0.04
  // = 5 characters are out. The margins allow for whole frames.
  EXPECT_NEAR(box->portraitEMMY->alpha(), 0.4, 0.03);
  EXPECT_NEAR(static_cast<double>(box->swagDialogue->text().size()), 5, 1);
  h.stepFor(0.31);
  EXPECT_DOUBLE_EQ(box->portraitEMMY->alpha(), 1);
  h.stepFor(1);
  // The 28 characters take 28 * 0.04 = 1.12 s, and about 1.5 s have run by now.
  EXPECT_EQ(box->swagDialogue->text(), "Welcome to the soda tasting!");
}

TEST_F(DialogueBoxTest, BackgroundLinesShowAndHideAFreshImage) {
  auto box = openUnlocked({":bg:mansion:", ":bf:default:a", ":bg:mansionevil:", ":bf:default:b", ":bg:hide:",
                           ":bf:default:c"});
  const auto first = box->cutsceneImage->graphic();
  advance();
  EXPECT_TRUE(box->cutsceneImage->visible);
  EXPECT_NE(box->cutsceneImage->graphic(), first);
  advance();
  EXPECT_FALSE(box->cutsceneImage->visible);
  EXPECT_EQ(box->swagDialogue->finalText(), "c");
}

TEST_F(DialogueBoxTest, ABackgroundThatIsMissingOrOutsideTheAssetsIsTracedAndTheLineGoesOn) {
  struct Case {
    const char* line;
    const char* trace;
  };
  // The name is put into a path under assets/images/bg. A line with no name at all asks for
  // "null", and a path that leads out of the assets is turned down before loading.
  const Case cases[] = {
      {":bg:nowhere:", "assets/images/bg/nowhere.png is missing"},
      {":bg:../../../../etc/passwd:", "refused asset path"},
      {":bg", "assets/images/bg/null.png is missing"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    h.clearTraces();
    auto box = open({c.line, ":bf:default:after"});
    EXPECT_TRUE(h.hasTrace(c.trace));
    EXPECT_EQ(box->swagDialogue->finalText(), "after");
    flx::G::state()->remove(box, true);
  }
}

TEST_F(DialogueBoxTest, EffectsActOnTheNextLinesPortraitsUntilTheLineAfter) {
  struct Case {
    const char* line;
    double seconds;  // how long the line is left to run
    std::function<bool(const Portrait&)> holds;
  };
  const auto home = [](const Portrait& p) { return p.x == p.refx && p.alpha() == 1 && !p.flipX; };
  // As far from the right edge as the home place is from the left one: the right side of the
  // portrait ends at 1280 - refx.
  const auto mirrored = [](const Portrait& p) { return p.x == 1280 - p.refx - p.width; };
  const Case cases[] = {
      {":effect:flip:", 0, [](const Portrait& p) { return p.flipX; }},
      {":effect:rightSide:", 0, mirrored},
      {":effect:toRight:", 1.01, mirrored},
      // Always one second, whatever the parameter says.
      {":effect:toLeft:5", 1.01, home},
      {":effect:exitStageRight:0.3", 0.31, [](const Portrait& p) { return p.x == 1280; }},
      {":effect:exitStageLeft:0.3", 0.31, [](const Portrait& p) { return p.x == -p.width; }},
      {":effect:enterStageLeft:0.3", 0.31, home},
      {":effect:fadeOut:0.5", 0.51, [](const Portrait& p) { return p.alpha() == 0; }},
      // Durations that are not numbers, negative or missing end at once.
      {":effect:fadeOut:soon", 0.02, [](const Portrait& p) { return p.alpha() == 0; }},
      {":effect:fadeOut:-3", 0.02, [](const Portrait& p) { return p.alpha() == 0; }},
      {":effect:fadeOut", 0.02, [](const Portrait& p) { return p.alpha() == 0; }},
      // Unknown or nameless effects do nothing.
      {":effect:wobble:2", 0.5, home},
      {":effect", 0.5, home},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    auto box = openUnlocked({c.line, ":bf:default:a", ":bf:default:b"});
    // The half second already ran; give the slow ones the rest.
    h.stepFor(std::max(0.0, c.seconds - 0.5));
    EXPECT_TRUE(c.holds(*box->portraitBF));
    // A used queue is not empty: it goes back to a single blank entry.
    EXPECT_EQ(box->effectQue, std::vector<std::string>{""});
    // The effect lasts for one spoken line, so the next line has to put back place, alpha and
    // flip.
    advance();
    h.stepFor(0.02);
    EXPECT_TRUE(home(*box->portraitBF));
    flx::G::state()->remove(box, true);
  }
}

TEST_F(DialogueBoxTest, BlackLastsUntilResetColor) {
  auto box = openUnlocked({":effect:black:", ":gf:default:a", ":bf:default:b", ":effect:resetColor:", ":bf:default:c"});
  // The mask drops the alpha byte and leaves red, green and blue. All portraits are tinted, not
  // just the visible one, which is why bf is still black on the next line.
  for (const auto& portrait : box->portraitArray()) EXPECT_EQ(portrait->color.value & 0xFFFFFF, 0u);
  advance();
  EXPECT_EQ(box->portraitBF->color.value & 0xFFFFFF, 0u);
  advance();
  for (const auto& portrait : box->portraitArray()) EXPECT_EQ(portrait->color.value & 0xFFFFFF, 0xFFFFFFu);
}

TEST_F(DialogueBoxTest, HiddenHidesBoxTextAndPortraitsAndWaits) {
  auto box = openUnlocked({":effect:fadeIn:0.5", ":effect:hidden:", ":emmy:sad:back"});
  // Hidden waits for a key like a speech line, although it types nothing and shows nobody.
  EXPECT_FALSE(box->box->visible);
  EXPECT_FALSE(box->swagDialogue->visible);
  EXPECT_TRUE(shownPortraits(*box).empty());
  EXPECT_EQ(box->swagDialogue->finalText(), "");
  advance();
  EXPECT_TRUE(box->box->visible);
  EXPECT_TRUE(box->swagDialogue->visible);
  EXPECT_EQ(shownPortraits(*box), std::vector<std::string>{"emmy"});
  // The fade was used up by the hidden line.
  EXPECT_DOUBLE_EQ(box->portraitEMMY->alpha(), 1);
}

TEST_F(DialogueBoxTest, MusicLinesActOnTheCurrentMusicAndDoNothingWithoutOne) {
  // STOPPED means that a music object exists but is silent, which is not the same as NONE: a
  // fade-in starts the first again and ignores the second.
  enum class Before { NONE, PLAYING, STOPPED };
  struct Case {
    const char* line;
    Before before;
    bool exists, playing;
    double volume;  // after 1.6 s
  };
  const Case cases[] = {
      {":music:fadeIn:0.6", Before::PLAYING, true, true, 0.6},
      {":music:fadeIn:0.6", Before::STOPPED, true, true, 0.6},  // started first
      {":music:fadeIn:loud", Before::PLAYING, true, true, 0},   // not a number: 0
      {":music:fadeIn:0.6", Before::NONE, false, false, 0},
      {":music:fadeOut:", Before::PLAYING, true, true, 0},
      {":music:fadeOut:", Before::NONE, false, false, 0},
      {":music:stop:", Before::PLAYING, true, false, 0.3},
      {":music:stop:", Before::NONE, false, false, 0},
      {":music:brunch:0.5", Before::NONE, true, true, 0.5},
      {":music:brunch:0.5", Before::PLAYING, true, true, 0.5},
      {":music:brunch:abc", Before::PLAYING, true, true, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.line) + " " + std::to_string(static_cast<int>(c.before)));
    // The music belongs to the sound front end and outlives the box, so each case has to clear
    // what the last one left.
    flx::G::sound().music = nullptr;
    if (c.before != Before::NONE) startMusic(0.3);
    if (c.before == Before::STOPPED) flx::G::sound().music->stop();
    auto box = open({c.line, ":bf:default:a"});
    // Long enough for the fades to settle at their final volume. A stopped track keeps the 0.3 it
    // had.
    h.stepFor(1.6);
    const auto& music = flx::G::sound().music;
    ASSERT_EQ(music != nullptr, c.exists);
    if (music) {
      EXPECT_EQ(music->playing(), c.playing);
      EXPECT_NEAR(music->volume(), c.volume, 1e-9);
      EXPECT_TRUE(music->looped);
    }
    EXPECT_EQ(box->swagDialogue->finalText(), "a");
    flx::G::state()->remove(box, true);
  }
}

TEST_F(DialogueBoxTest, ATrackOutsideTheAssetsIsRefusedAndPlaysSilence) {
  flx::G::sound().music = nullptr;
  auto box = open({":music:../../../../etc/passwd:1", ":bf:default:a"});
  EXPECT_TRUE(h.hasTrace("refused asset path"));
  EXPECT_EQ(box->swagDialogue->finalText(), "a");
}

TEST_F(DialogueBoxTest, ASoundLineStopsThePreviousDialogueSound) {
  auto box = openUnlocked({":sound:message:", ":bf:default:a", ":sound:catch:", ":bf:default:b"});
  // Holding on to the first sound lets the test ask about it after the box has moved on to
  // another.
  const auto first = box->sound;
  ASSERT_TRUE(first);
  EXPECT_TRUE(first->playing());
  advance();
  ASSERT_TRUE(box->sound);
  EXPECT_NE(box->sound, first);
  EXPECT_FALSE(first->playing());
  EXPECT_TRUE(box->sound->playing());
  // The end stops it too.
  tap(flx::Key::SPACE);
  EXPECT_FALSE(box->sound->playing());
}

TEST_F(DialogueBoxTest, ASoundThatIsMissingOrOutsideTheAssetsIsTracedAndSilent) {
  // Both failing commands run before the same speech line, so one opening shows that neither stops
  // the script.
  auto box = open({":sound:nothing:", ":sound:../../etc/passwd:", ":bf:default:a"});
  EXPECT_TRUE(h.hasTrace("There is no sound asset with an id of \"assets/sounds/nothing.ogg\""));
  EXPECT_TRUE(h.hasTrace("refused asset path"));
  EXPECT_EQ(box->swagDialogue->finalText(), "a");
}

TEST_F(DialogueBoxTest, TheLastLinesAdvanceEndsTheDialogueAndFinishThingRunsOnceAfterTheFade) {
  startMusic(0.5);
  auto box = openUnlocked({":bf:default:Hi"});
  tap(flx::Key::ENTER);
  EXPECT_TRUE(box->isEnding);
  // The speaker vanishes at once; only the layers below fade.
  EXPECT_FALSE(box->portraitBF->visible);
  // Half of the 1.2 s fade, so each layer should be under half visible but not gone, and the music
  // still audible.
  h.stepFor(0.6);
  for (const auto& layer : std::vector<std::shared_ptr<flx::Sprite>>{box->box, box->bgFade, box->cutsceneImage,
                                                                     box->swagDialogue, box->blackBG, box->skipText}) {
    EXPECT_GT(layer->alpha(), 0);
    EXPECT_LT(layer->alpha(), 0.5);
  }
  EXPECT_GT(flx::G::sound().music->volume(), 0);
  EXPECT_EQ(finished, 0);
  h.stepFor(0.61);
  EXPECT_EQ(finished, 1);
  EXPECT_FALSE(box->exists);
  EXPECT_FALSE(flx::G::sound().music->playing());
  // Keys after the end must not start it again: a second call would end the dialogue twice for its
  // owner.
  tap(flx::Key::ENTER);
  tap(flx::Key::SPACE);
  h.stepFor(2);
  EXPECT_EQ(finished, 1);
}

TEST_F(DialogueBoxTest, AScriptEndingInACommandShowsAnEmptyBfLineBeforeItEnds) {
  auto box = openUnlocked({":gf:default:a", ":music:stop:"});
  h.clearTraces();
  // Runs the music command and finds nothing behind it. Instead of ending, the box falls back to a
  // blank line of bf, so the player has to advance once more.
  advance();
  EXPECT_FALSE(box->isEnding);
  EXPECT_EQ(shownPortraits(*box), std::vector<std::string>{"bf"});
  EXPECT_EQ(box->portraitBF->animation.name(), "default");
  EXPECT_EQ(box->swagDialogue->finalText(), "");
  EXPECT_TRUE(h.hasTrace("default dialogue event"));
  advance();
  EXPECT_TRUE(box->isEnding);
}

TEST_F(DialogueBoxTest, KeysAdvanceOnlyOutsideTheLocks) {
  auto box = open({":bf:default:1", ":bf:default:2", ":bf:default:3"});
  // Opened before the half-second lock ends: keys do nothing yet.
  EXPECT_FALSE(box->canAdvance);
  // Any key can advance, yet this one falls inside the opening lock, so all three lines stay in
  // the list.
  tap(flx::Key::ENTER);
  EXPECT_EQ(box->dialogueList.size(), 3u);
  h.stepFor(0.5);
  // Two keys within 0.15 s advance once.
  tap(flx::Key::A);
  tap(flx::Key::B);
  h.stepFor(0.1);
  tap(flx::Key::C);
  EXPECT_EQ(box->swagDialogue->finalText(), "2");
  h.stepFor(0.05);
  tap(flx::Key::LEFT);
  EXPECT_EQ(box->swagDialogue->finalText(), "3");
}

TEST_F(DialogueBoxTest, InDebugModeOnlySpaceDoesAnything) {
  auto box = open({":bf:default:1", ":bf:default:2"}, "popped", true);
  // Well past the opening lock, so the mode and not the lock is what makes ENTER and A do nothing.
  h.stepFor(0.6);
  tap(flx::Key::ENTER);
  tap(flx::Key::A);
  EXPECT_EQ(box->swagDialogue->finalText(), "1");
  EXPECT_FALSE(box->isEnding);
  // SPACE skips straight to the end, though the second line was never shown.
  tap(flx::Key::SPACE);
  EXPECT_TRUE(box->isEnding);
  h.stepFor(1.3);
  EXPECT_EQ(finished, 1);
}

TEST_F(DialogueBoxTest, SpaceBeforeTheBoxOpensEndsItYetTheFirstLineStillShows) {
  auto box = make({":gf:happy:Hello", ":bf:default:never"});
  flx::G::state()->add(box);
  tap(flx::Key::SPACE);
  EXPECT_TRUE(box->isEnding);
  EXPECT_FALSE(box->dialogueStarted);
  // The opening carries on although the box is already ending, so the first line arrives during
  // the fade.
  for (int i = 0; i < 100 && !box->dialogueStarted; ++i) h.step();
  ASSERT_TRUE(box->dialogueStarted);
  EXPECT_EQ(shownPortraits(*box), std::vector<std::string>{"gf"});
  // The portrait is not part of the fade and shows in full while the box around it is already
  // growing fainter.
  EXPECT_DOUBLE_EQ(box->portraitGF->alpha(), 1);
  EXPECT_TRUE(box->swagDialogue->typing());
  EXPECT_LT(box->box->alpha(), 1);
  h.stepFor(1.2);
  EXPECT_EQ(finished, 1);
  // Nothing was advanced, so both entries are still in the list.
  EXPECT_EQ(box->dialogueList.size(), 2u);
}

TEST_F(DialogueBoxTest, ABoxThatIsGoneBeforeItsEndCallsNothing) {
  {
    // Two ways to lose a box in mid-fade: this one leaves the state, while the one below is
    // destroyed but stays a member. Both would count in the same variable, so a single check for 0
    // at the end covers them.
    auto box = openUnlocked({":bf:default:a"});
    tap(flx::Key::SPACE);
    flx::G::state()->remove(box, true);
  }
  auto destroyed = openUnlocked({":bf:default:a"});
  tap(flx::Key::SPACE);
  destroyed->destroy();
  h.stepFor(2);
  EXPECT_EQ(finished, 0);
}

TEST_F(DialogueBoxTest, EndingWithoutAFinishThingIsAnErrorThatSaysSo) {
  auto box = openUnlocked({":bf:default:a"});
  // The error comes when the fade is over and the callback is due, not on the key press, so the
  // throw is expected from stepping.
  box->finishThing = nullptr;
  tap(flx::Key::SPACE);
  EXPECT_THROW(h.stepFor(1.3), rt::Error);
}

TEST_F(DialogueBoxTest, TheSongPicksTheBoxSheetAndTheTextColour) {
  struct Case {
    const char* song;  // null: no chart loaded
    const char* expectedSong;
    bool newTextBox;
  };
  // The song name is lowercased before it is compared, as "Vervain" shows, and without a chart it
  // counts as "trippin". All of this is settled in the constructor, so the box need not be added
  // to the state.
  const Case cases[] = {
      {"canned", "canned", true},   {"trippin", "trippin", true}, {"Vervain", "vervain", true},
      {nullptr, "trippin", true},   {"popped", "popped", false},  {"flamebrain", "flamebrain", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expectedSong);
    auto box = make({":bf:default:a"}, c.song);
    EXPECT_EQ(box->song, c.expectedSong);
    ASSERT_TRUE(box->box->frame());
    EXPECT_TRUE(box->box->frame()->name.starts_with(c.newTextBox ? "Text Box Appear" : "Speech Bubble Normal Open"));
    EXPECT_EQ(box->swagDialogue->color, c.newTextBox ? flx::Color::WHITE : flx::Color::BLACK);
    EXPECT_DOUBLE_EQ(box->box->y, c.newTextBox ? 370 : 390);
    EXPECT_DOUBLE_EQ(box->box->x, (1280 - box->box->width) / 2);
    EXPECT_EQ(box->box->flipX, !c.newTextBox);
    const double sheetWidth = box->box->frameWidth();
    // The width is cut to a whole number after each scaling, so the order counts. A new sheet 1001
    // wide would give 650 and then 585; an old one is scaled once, to 900.
    EXPECT_DOUBLE_EQ(box->box->width, rt::stdInt((c.newTextBox ? rt::stdInt(sheetWidth * 0.65) : sheetWidth) * 0.9));
  }
}

TEST_F(DialogueBoxTest, TheLayersStackFromTheBlackBackdropToTheTypedText) {
  auto box = make({":bf:default:a"});
  const std::vector<std::shared_ptr<flx::Sprite>> expected = {
      box->blackBG,      box->bgFade,         box->cutsceneImage, box->portraitBF,
      box->portraitBFEVIL, box->portraitGF,   box->portraitGFMDM, box->portraitEMMY,
      box->portraitEMMY2, box->portraitEMMYEVIL, box->box,        box->skipText,
      box->swagDialogue};
  // Members are drawn in order, later ones on top, so portraits stand before the pictures but
  // behind the box and its text.
  EXPECT_EQ(box->members(), expected);
  EXPECT_EQ(box->blackBG->x, -256);
  EXPECT_EQ(box->blackBG->width, 2560);
  EXPECT_EQ(box->blackBG->height, 1440);
  EXPECT_EQ(box->bgFade->width, 1664);
  EXPECT_EQ(box->bgFade->height, 936);
  EXPECT_EQ(box->skipText->text(), "Press SPACE to skip the dialogue.\n");
  EXPECT_EQ(box->swagDialogue->fieldWidth(), 832);
  EXPECT_DOUBLE_EQ(box->bgFade->alpha(), 0);
  // The box was never added, so its own update does not run; the backdrop's fade has to be driven
  // by the engine. It stops at 0.7, leaving the scene faintly visible.
  h.stepFor(1.01);
  EXPECT_DOUBLE_EQ(box->bgFade->alpha(), 0.7);
}

TEST_F(DialogueBoxTest, MentorAndBramblesFadeTheMusicIn) {
  for (const char* song : {"mentor", "brambles"}) {
    SCOPED_TRACE(song);
    // Starting at full volume makes the drop in the first frame visible: the fade begins near 0
    // and climbs to 0.8, not back to 1.
    startMusic(1);
    auto box = make({":bf:default:a"}, song);
    h.step();
    EXPECT_LT(flx::G::sound().music->volume(), 0.05);
    h.stepFor(1.01);
    EXPECT_DOUBLE_EQ(flx::G::sound().music->volume(), 0.8);
  }
}

TEST_F(DialogueBoxTest, WithoutAnyAssetsTheBoxStillOpensShowsAndEnds) {
  // Stays in place until the test ends, so the box is built and run without its pictures. With no
  // opening animation to finish, it must still reach its first line within the limit in open().
  TempAssets empty({});
  auto box = open({":gf:happy:a"});
  EXPECT_EQ(shownPortraits(*box), std::vector<std::string>{"gf"});
  h.stepFor(0.5);
  tap(flx::Key::ENTER);
  h.stepFor(1.3);
  EXPECT_EQ(finished, 1);
}

TEST_F(DialogueBoxTest, AVeryLongRunOfCommandsIsConsumedInOneFrame) {
  // A handler that called itself for each command would go 100000 calls deep here, so the run has
  // to be worked off in a loop.
  Lines lines(100000, ":bg:hide:");
  lines.push_back(":bf:default:at last");
  auto box = open(lines);
  EXPECT_EQ(box->swagDialogue->finalText(), "at last");
  EXPECT_EQ(box->dialogueList.size(), 1u);
}

}  // namespace
