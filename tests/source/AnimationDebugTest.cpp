/*
 * Drives the offset editor through simulated key presses and reads the result back from its public
 * parts: the character, its shadow copy, the list of animation names, the offset texts and the
 * clipboard. The cases that pick an animation or nudge an offset open a fresh editor, so their
 * changes do not carry over to the next. The index curAnim ties the parts together: it picks from
 * animList, and the texts follow the same order.
 */
#include "AnimationDebug.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "GameTest.h"
#include "flx/camera/CameraFrontEnd.h"
#include "flx/input/KeyCode.h"
#include "platform/Clipboard.h"

namespace {

using flx::Key;

class AnimationDebugTest : public GameTest {
 protected:
  std::shared_ptr<AnimationDebug> open(const std::string& key) {
    auto editor = std::make_shared<AnimationDebug>(key);
    // The switch is only requested here and carried out by the engine in the step, so the
    // character and the texts can be used once open returns.
    flx::G::switchState(editor);
    h.step();
    return editor;
  }
  /// Presses the keys together for one step, then lets them go.
  void press(std::initializer_list<int> keys) {
    // All keys go down before the one step, so combinations such as Control and C are seen
    // together. The step after the release lets a later press of the same key count as new.
    for (int key : keys) h.pressFlxKey(key);
    h.step();
    for (int key : keys) h.releaseFlxKey(key);
    h.step();
  }
  static int indexOf(const AnimationDebug& editor, const std::string& name) {
    for (std::size_t i = 0; i < editor.animList.size(); ++i) {
      if (editor.animList[i] == name) return static_cast<int>(i);
    }
    return -1;
  }
  static std::vector<std::string> texts(const AnimationDebug& editor) {
    std::vector<std::string> shown;
    editor.dumbTexts->forEach([&](const auto& text) { shown.push_back(text->text()); });
    return shown;
  }
};

TEST_F(AnimationDebugTest, ShowsTheCharacterWithItsShadowAndOneOffsetTextPerAnimation) {
  auto editor = open("bf-evil");
  EXPECT_EQ(editor->dad->curCharacter, "bf-evil");
  EXPECT_TRUE(editor->dad->debugMode);
  EXPECT_EQ(editor->dadBG->color, flx::Color::BLACK);
  EXPECT_DOUBLE_EQ(editor->dadBG->alpha(), 0.75);
  EXPECT_EQ(editor->animList.size(), editor->dad->animOffsets.size());
  EXPECT_EQ(editor->animList.size(), 14u);  // every row of the table but "attack", which has no offset
  const std::vector<std::string> shown = texts(*editor);
  ASSERT_EQ(shown.size(), editor->animList.size());
  EXPECT_EQ(shown[static_cast<std::size_t>(indexOf(*editor, "singDOWN"))], "singDOWN: [-13,-59]");
  EXPECT_EQ(flx::G::cameras().list().size(), 2u);
  EXPECT_EQ(flx::G::camera(), editor->camGame);
}

TEST_F(AnimationDebugTest, OnlyMarcoIsMirrored) {
  for (const auto& [key, mirrored] : {std::pair{"marco", true}, {"bf", false}, {"bf-evil", false}}) {
    auto editor = open(key);
    EXPECT_EQ(editor->dad->flipX, mirrored) << key;
    EXPECT_EQ(editor->dadBG->flipX, mirrored) << key;
  }
}

// The list has 14 names, so W at index 0 wraps to 13 and S at 13 wraps to 0. Miss poses have their
// shadow in the pose without the suffix, deathConfirm has it in idle, and SPACE plays the current
// entry again without moving.
TEST_F(AnimationDebugTest, WAndSPickAnAnimationRoundTheListAndTheShadowShowsTheMissPosesSing) {
  struct Case {
    std::string from;
    int key;
    std::string picked;
    std::string shadow;
  };
  // The list runs from "deathConfirm" to "singUPmiss".
  for (const Case& c : {Case{"deathConfirm", Key::W, "singUPmiss", "singUP"},
                        Case{"singUPmiss", Key::S, "deathConfirm", "idle"}, Case{"singUP", Key::S, "singUPmiss", "singUP"},
                        Case{"singLEFTmiss", Key::SPACE, "singLEFTmiss", "singLEFT"}}) {
    auto editor = open("bf-evil");
    editor->curAnim = indexOf(*editor, c.from);
    ASSERT_GE(editor->curAnim, 0) << c.from;
    press({c.key});
    const std::string& picked = c.picked;
    EXPECT_EQ(editor->animList[static_cast<std::size_t>(editor->curAnim)], picked) << c.from;
    EXPECT_EQ(editor->dad->animation.name(), picked);
    EXPECT_EQ(editor->textAnim->text(), picked);
    EXPECT_EQ(editor->dadBG->animation.name(), c.shadow) << c.from;
    EXPECT_EQ(texts(*editor).size(), editor->animList.size());
  }
}

// The offset is taken off the drawing position, so LEFT and A raise x and UP raises y: with Shift,
// LEFT turns -13 into -3, and DOWN turns -59 into -69. Opposite keys held together cancel out.
TEST_F(AnimationDebugTest, ArrowsNudgeTheOffsetOfBothCharactersAndShiftMakesTheStepTen) {
  struct Case {
    std::initializer_list<int> keys;
    double dx, dy;
    const char* text;
  };
  // singDOWN of "bf-evil" sits at [-13, -59].
  for (const Case& c : {Case{{Key::LEFT, Key::SHIFT}, 10, 0, "singDOWN: [-3,-59]"},
                        Case{{Key::D}, -1, 0, "singDOWN: [-14,-59]"}, Case{{Key::A}, 1, 0, "singDOWN: [-12,-59]"},
                        Case{{Key::RIGHT}, -1, 0, "singDOWN: [-14,-59]"}, Case{{Key::UP}, 0, 1, "singDOWN: [-13,-58]"},
                        Case{{Key::DOWN, Key::SHIFT}, 0, -10, "singDOWN: [-13,-69]"},
                        Case{{Key::UP, Key::DOWN}, 0, 0, "singDOWN: [-13,-59]"}}) {
    auto editor = open("bf-evil");
    editor->curAnim = indexOf(*editor, "singDOWN");
    press(c.keys);
    const std::array<double, 2> expected{-13 + c.dx, -59 + c.dy};
    EXPECT_EQ(editor->dad->animOffsets["singDOWN"], expected) << c.dx << "," << c.dy;
    EXPECT_EQ(editor->dadBG->animOffsets["singDOWN"], expected);
    EXPECT_EQ(editor->dad->animation.name(), "singDOWN");  // replayed, also when nothing moved
    EXPECT_EQ(editor->dad->offset, flx::Point(expected[0], expected[1]));
    const std::vector<std::string> shown = texts(*editor);
    ASSERT_EQ(shown.size(), editor->animList.size());
    EXPECT_EQ(shown[static_cast<std::size_t>(editor->curAnim)], c.text);
  }
}

TEST_F(AnimationDebugTest, IJKLMoveTheCameraAndEAndQZoomItDownToAFloor) {
  auto editor = open("bf");
  struct Case {
    std::initializer_list<int> keys;
    flx::Point velocity;
  };
  for (const Case& c : {Case{{Key::I}, {0, -150}}, Case{{Key::J, Key::K}, {-150, 150}}, Case{{Key::L, Key::I, Key::K}, {150, -150}}}) {
    for (int key : c.keys) h.pressFlxKey(key);
    h.step();
    EXPECT_EQ(editor->camFollow->velocity, c.velocity);
    for (int key : c.keys) h.releaseFlxKey(key);
    h.step();
    EXPECT_EQ(editor->camFollow->velocity, flx::Point(0, 0));
  }
  h.pressFlxKey(Key::E);
  h.step(100);
  h.releaseFlxKey(Key::E);
  h.step();
  EXPECT_NEAR(editor->camGame->zoom, 1.25, 1e-9);
  h.pressFlxKey(Key::Q);
  // A step this long with Q held would carry the zoom past the floor, so the exact value shows
  // that it is clamped.
  h.step(1000);
  EXPECT_DOUBLE_EQ(editor->camGame->zoom, AnimationDebug::MIN_ZOOM);
}

TEST_F(AnimationDebugTest, ControlCCopiesOneAddOffsetLinePerAnimationInListOrder) {
  auto editor = open("bf-evil");
  // A fraction is written out while a whole number appears without decimals, as in 2.5, -12. Only
  // the character's own table is changed here, so the copied text comes from it and not from the
  // shadow's.
  editor->dad->animOffsets["idle"] = {2.5, -12};
  // The marker reveals a copy made by C or Control alone; both must be down for the text to be
  // replaced.
  platform::Clipboard::setText("before");
  press({Key::C});
  press({Key::CONTROL});
  EXPECT_EQ(platform::Clipboard::getText(), "before");
  press({Key::CONTROL, Key::C});
  EXPECT_EQ(platform::Clipboard::getText(),
            "addOffset(\"deathConfirm\", 128, 73);\n"
            "addOffset(\"deathLoop\", 114, 68);\n"
            "addOffset(\"firstDeath\", 124, 74);\n"
            "addOffset(\"hey\", -3, 5);\n"
            "addOffset(\"idle\", 2.5, -12);\n"
            "addOffset(\"scared\", -4, 0);\n"
            "addOffset(\"singDOWN\", -13, -59);\n"
            "addOffset(\"singDOWNmiss\", -14, -41);\n"
            "addOffset(\"singLEFT\", -1, 8);\n"
            "addOffset(\"singLEFTmiss\", -6, 9);\n"
            "addOffset(\"singRIGHT\", -61, -14);\n"
            "addOffset(\"singRIGHTmiss\", -27, 6);\n"
            "addOffset(\"singUP\", -31, 28);\n"
            "addOffset(\"singUPmiss\", -30, -2);\n");
}

// "creepy", the key opened without one, has no table entry: no offsets.
TEST_F(AnimationDebugTest, WithoutAnimationsTheKeysChangeNothingAndTheCopyIsEmpty) {
  auto editor = std::make_shared<AnimationDebug>();
  flx::G::switchState(editor);
  h.step();
  EXPECT_EQ(editor->daAnim, "creepy");
  EXPECT_TRUE(editor->animList.empty());
  EXPECT_TRUE(texts(*editor).empty());
  // Wrapping and nudging must both cope with an empty list: the index stays 0 and no key adds an
  // entry to the offsets.
  for (int key : {Key::W, Key::S, Key::SPACE, Key::UP, Key::LEFT, Key::D}) press({key});
  EXPECT_EQ(editor->curAnim, 0);
  EXPECT_TRUE(editor->dad->animOffsets.empty());
  EXPECT_EQ(editor->textAnim->text(), "");
  // With the marker in place, the empty result proves that the copy does happen and overwrites the
  // clipboard with nothing.
  platform::Clipboard::setText("before");
  press({Key::CONTROL, Key::C});
  EXPECT_EQ(platform::Clipboard::getText(), "");
}

TEST_F(AnimationDebugTest, EscapeLeavesForANewPlayStateAtOnce) {
  open("bf");
  h.pressFlxKey(Key::ESCAPE);
  h.step();
  // The step only leaves a request behind, so the next state can be taken from the engine and
  // named before it is entered.
  ASSERT_TRUE(h.engine().switchRequested());
  EXPECT_EQ(h.engine().takeRequestedState()->stateName(), "PlayState");
}

}  // namespace
