/*
 * Pins down a note's timing, layout, hold pieces and hit window. Many results depend on global
 * state: the tempo and song time in Conductor, the speed in PlayState::SONG and the options in
 * Config, so these are set before the constructor or update() that reads them. Building a hold
 * piece also changes the piece before it, which makes construction order matter.
 */
#include "Note.h"

#include <gtest/gtest.h>

#include <memory>

#include "Conductor.h"
#include "GameTest.h"
#include "PlayState.h"
#include "config/Config.h"
#include "rt/Value.h"

namespace {

class NoteTest : public GameTest {
 protected:
  NoteTest() {
    Conductor::changeBPM(100);  // a step of 150 ms
    // The hold-body stretch takes its factor 2.0 from this speed.
    PlayState::SONG = rt::Value::object({{"song", "Popped"}, {"speed", 2.0}});
  }
};

TEST_F(NoteTest, TheOffsetSettingMovesPlayNotesButNeverBelowZeroAndLeavesEditorNotes) {
  struct Case {
    double time, offset;
    bool editor;
    double strumTime;
  };
  // The result is time plus offset, held at zero: 10 − 30 gives 0. The editor flag skips the
  // offset.
  const Case cases[] = {
      {1000, 20, false, 1020},
      {0, -30, false, 0},
      {10, -30, false, 0},
      {1000, 20, true, 1000},
      {0, -30, true, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.time << " " << c.offset << " " << c.editor);
    config::Config::offset = c.offset;
    Note note(c.time, 1, c.editor);
    EXPECT_DOUBLE_EQ(note.strumTime, c.strumTime);
  }
}

TEST_F(NoteTest, LaysOutByLaneAndPlaysItsScrollAnimationOnlyForLanesZeroToThree) {
  for (int lane : {0, 1, 2, 3}) {
    Note note(0, lane);
    EXPECT_DOUBLE_EQ(note.x, 100 + Note::swagWidth * lane) << lane;
    EXPECT_DOUBLE_EQ(note.y, -2000) << lane;
    EXPECT_EQ(note.animation.name(), Note::laneAnimation(lane, "Scroll")) << lane;
    EXPECT_TRUE(note.antialiasing);
  }
  for (int lane : {-1, -3, 4}) {
    Note note(0, lane);
    // Outside 0 to 3 the lane adds no x offset and no animation starts, so the calls below must
    // cope with a null current animation.
    EXPECT_DOUBLE_EQ(note.x, 100) << lane;
    EXPECT_EQ(note.animation.curAnim(), nullptr) << lane;
    note.glow();
    note.idle();
    note.update(0.01);
    EXPECT_EQ(note.animation.curAnim(), nullptr) << lane;
  }
}

TEST_F(NoteTest, APieceCentresOnItsHeadAndStretchesThePieceBeforeItIntoAHoldBody) {
  for (bool downscroll : {false, true}) {
    SCOPED_TRACE(downscroll);
    config::Config::downscroll = downscroll;
    auto head = std::make_shared<Note>(0, 2);
    auto first = std::make_shared<Note>(150, 2, false, head, true);
    EXPECT_EQ(&first->prevNote(), head.get());
    EXPECT_EQ(first->animation.name(), "greenholdend");
    EXPECT_DOUBLE_EQ(first->alpha(), 0.6);
    EXPECT_EQ(first->flipY, downscroll);
    // The piece's x offset centres the end frame on the head's middle.
    EXPECT_DOUBLE_EQ(first->xOffset, head->width / 2 - first->width / 2);
    EXPECT_DOUBLE_EQ(head->scale.y, 0.7);  // a head is never stretched

    // Taken before the second piece exists, because building that one stretches this piece.
    const double endScale = first->scale.y;
    auto second = std::make_shared<Note>(300, 2, false, first, true);
    EXPECT_EQ(first->animation.name(), "greenhold");
    // The step length over 100, times 1.5, times the song speed: 1.5 × 1.5 × 2 = 4.5.
    EXPECT_DOUBLE_EQ(first->scale.y, endScale * (150.0 / 100 * 1.5 * 2.0));
    EXPECT_EQ(second->animation.name(), "greenholdend");
  }
}

TEST_F(NoteTest, HitWindowsOfThePlayersHeadsAndPiecesAndOfTheOpponentsNotes) {
  struct Case {
    const char* name;
    bool mustPress, sustain, previousHit;
    double lateBy;  // song position − strumTime
    bool canBeHit, tooLate;
  };
  // The player's early limit lies between 133 and 134 ms. An early piece also needs the previous
  // note to have been hit, and a late piece can be hittable and too late at once. The opponent's
  // notes become hittable at their own time, with no early window.
  const Case cases[] = {
      {"head 130 ms late", true, false, false, 130, true, false},
      {"head 140 ms late", true, false, false, 140, false, true},
      {"head 133 ms early", true, false, false, -133, true, false},
      {"head 134 ms early", true, false, false, -134, false, false},
      {"piece 133 ms early, previous hit", true, true, true, -133, true, false},
      {"piece 133 ms early, previous not hit", true, true, false, -133, false, false},
      {"piece 140 ms late, previous hit", true, true, true, 140, true, true},
      {"opponent 1 ms early", false, false, false, -1, false, false},
      {"opponent on time", false, false, false, 0, true, false},
      {"opponent 500 ms late", false, false, false, 500, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto previous = std::make_shared<Note>(800, 0);
    previous->wasGoodHit = c.previousHit;
    Note note(1000, 0, false, c.sustain ? previous : nullptr, c.sustain);
    note.mustPress = c.mustPress;
    Conductor::songPosition = 1000 + c.lateBy;
    // Zero elapsed time is enough, because the flags come from songPosition.
    note.update(0);
    EXPECT_EQ(note.canBeHit, c.canBeHit);
    EXPECT_EQ(note.tooLate, c.tooLate);
  }
}

TEST_F(NoteTest, WithNoteGlowAHittableHeadGlowsAndGoesBackToScrollingOnceTooLate) {
  config::Config::noteGlow = true;
  Note note(1000, 3);
  note.mustPress = true;
  Conductor::songPosition = 990;
  note.update(0);
  EXPECT_EQ(note.animation.name(), "red glow");
  // 200 ms late is past the window, so the update that sets tooLate also ends the glow.
  Conductor::songPosition = 1200;
  note.update(0);
  EXPECT_TRUE(note.tooLate);
  EXPECT_EQ(note.animation.name(), "redScroll");
}

}  // namespace
