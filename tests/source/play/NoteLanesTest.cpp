/*
 * Checks how play::NoteLanes places notes against the receptors, retires notes that have gone past
 * the line and clips hold pieces. The fixture fills one receptor group for each side; a test
 * builds a NoteLanes for a scroll direction, sets up a note and reads back the note's own fields.
 * The clock, Conductor::songPosition, and the scroll setting are global, so they are set before a
 * note is placed.
 */
#include "play/NoteLanes.h"

#include <gtest/gtest.h>

#include <memory>

#include "Conductor.h"
#include "Paths.h"
#include "config/Config.h"
#include "source/GameTest.h"

namespace {

constexpr double kLine = 30;

// Both sides' receptors on the line at the lanes' places (the player's
// half a screen further right), a chart speed of 2 (0.9 px a millisecond).
class NoteLanesTest : public GameTest {
 protected:
  NoteLanesTest() {
    Conductor::changeBPM(100);
    // Lanes are added in order, so a receptor's index in its group is its lane; the player's lane
    // 2 stands at 100 + 224 + 640 = 964.
    for (int lane = 0; lane < 4; ++lane) {
      for (const bool player : {false, true}) {
        auto receptor = std::make_shared<flx::Sprite>(100 + 112 * lane + (player ? 640 : 0), kLine);
        receptor->setFrames(Paths::getSparrowAtlas("NOTE_assets"));
        (player ? playerStrums : enemyStrums).add(receptor);
      }
    }
  }
  play::NoteLanes lanes(bool downscroll) {
    config::Config::downscroll = downscroll;
    return play::NoteLanes(kLine, 2, playerStrums, enemyStrums);
  }

  flx::Group<flx::Sprite> playerStrums;
  flx::Group<flx::Sprite> enemyStrums;
};

TEST_F(NoteLanesTest, ANoteSitsOnTheLineAtItsTimeAndComesTowardItOverItsReceptor) {
  struct Case {
    bool downscroll, player;
    int lane;
    double clock, y;
  };
  // The notes are due at 1000, so a clock of 800 leaves 200 ms * 0.9 = 180 px to go and 1100 puts
  // them 90 px past; down-scroll turns the sign round.
  const Case cases[] = {
      {false, true, 2, 800, kLine + 180},   // 200 ms early, below the line
      {false, false, 0, 1000, kLine},       // on time
      {false, true, 1, 1100, kLine - 90},   // late, past it
      {true, false, 3, 800, kLine - 180},   // down-scroll: above the line
      {true, true, 2, 1100, kLine + 90},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.downscroll << " " << c.clock);
    const play::NoteLanes frame = lanes(c.downscroll);
    Note note(1000, c.lane);
    note.mustPress = c.player;
    Conductor::songPosition = c.clock;
    frame.place(note);
    EXPECT_NEAR(note.y, c.y, 1e-9);
    EXPECT_DOUBLE_EQ(note.x, 100 + 112 * c.lane + (c.player ? 640 : 0) + note.xOffset);
  }
}

TEST_F(NoteLanesTest, ANoteOfALaneWithoutAReceptorScrollsButKeepsItsX) {
  const play::NoteLanes frame = lanes(false);
  Note note(1000, 5);
  // Read before place, so the check below compares against the x the note was made with.
  const double x = note.x;
  Conductor::songPosition = 900;
  frame.place(note);
  EXPECT_NEAR(note.y, kLine + 90, 1e-9);
  EXPECT_DOUBLE_EQ(note.x, x);
}

TEST_F(NoteLanesTest, AHitOrMissedNoteGoesOncePastTheLineByItsHeightAnd50Px) {
  struct Case {
    bool downscroll;
    double beyond;  // past the line by its height + 50 and this much
    bool hit, missed, goes;
  };
  // Exactly at the margin a note stays, one pixel more and it goes, and a note neither hit nor
  // missed stays even then.
  const Case cases[] = {
      {false, 1, true, false, true}, {false, 1, false, true, true}, {false, 1, false, false, false},
      {false, 0, true, false, false}, {true, 1, true, false, true}, {true, 0, false, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.downscroll << " " << c.beyond << c.hit << c.missed);
    const play::NoteLanes frame = lanes(c.downscroll);
    Note note(1000, 0);
    note.wasGoodHit = c.hit;
    note.tooLate = c.missed;
    const double past = note.height + 50 + c.beyond;
    note.y = c.downscroll ? kLine + past : kLine - past;
    frame.removeIfPassed(note);
    EXPECT_EQ(note.exists, !c.goes);
    EXPECT_EQ(note.visible, !c.goes);
    EXPECT_EQ(note.active, !c.goes);
  }
}

TEST_F(NoteLanesTest, AHoldPieceIsCutAtItsReceptorsCentreOnceItsSideHasPlayedIt) {
  // The head is never marked as hit, so the player's piece below depends on its own wasGoodHit.
  auto head = std::make_shared<Note>(1000, 0);
  for (const bool downscroll : {false, true}) {
    SCOPED_TRACE(downscroll);
    const play::NoteLanes frame = lanes(downscroll);
    const double centre = kLine + Note::swagWidth / 2;
    Note opponents(1150, 0, false, head, true);
    Conductor::songPosition = 1200;
    frame.place(opponents);
    ASSERT_TRUE(opponents.clipRect);
    // The clip rectangle is in the frame's own pixels, hence the factor scale.y. Up-scroll cuts
    // away the top, so the rectangle's y lands on the centre; down-scroll cuts the bottom, so its
    // height does.
    if (downscroll) {
      EXPECT_NEAR(opponents.y + opponents.clipRect->height * opponents.scale.y, centre, 1e-6);
    } else {
      EXPECT_NEAR(opponents.y + opponents.clipRect->y * opponents.scale.y, centre, 1e-6);
    }

    // The player's piece is cut only once it, or the note before it, is hit.
    Note players(1150, 0, false, head, true);
    players.mustPress = true;
    players.canBeHit = true;
    frame.place(players);
    EXPECT_FALSE(players.clipRect);
    players.wasGoodHit = true;
    frame.place(players);
    EXPECT_TRUE(players.clipRect);
  }
}

}  // namespace
