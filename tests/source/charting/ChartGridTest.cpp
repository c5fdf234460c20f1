/*
 * Checks the arithmetic and the tidying rules of the chart editor's grid: lanes and columns,
 * cursor snapping, pixels against strum times, section starts, duplicate notes and whose notes a
 * section holds. The functions are called directly on numbers or small JSON charts, without an
 * editor running. Removing duplicates changes the section passed in, so that test reads the result
 * from the same value.
 */
#include "charting/ChartGrid.h"

#include <gtest/gtest.h>

#include "charting/ChartNotes.h"
#include "charting/ChartTiming.h"
#include "rt/Json.h"

namespace {

rt::Value json(std::string_view text) { return rt::parseJson(text, "test chart"); }

TEST(ChartGridTest, TheColumnTableKeepsTheOpponentLeftAndIsItsOwnInverse) {
  for (int column = 0; column < 8; ++column) {
    EXPECT_EQ(ChartGrid::laneOfColumn(false, column), column);
    // The two halves of four change places: column 1 is lane 5 and column 5 is lane 1, so applying
    // the table twice leads back.
    EXPECT_EQ(ChartGrid::laneOfColumn(true, column), (column + 4) % 8);
    EXPECT_EQ(ChartGrid::laneOfColumn(true, ChartGrid::laneOfColumn(true, column)), column);
  }
  // Columns outside 0 to 7 give -1 instead of wrapping round.
  EXPECT_EQ(ChartGrid::laneOfColumn(true, -1), -1);
  EXPECT_EQ(ChartGrid::laneOfColumn(false, 8), -1);
}

TEST(ChartGridTest, TheCursorSnapsByTheHeldKeys) {
  struct Case {
    ChartGrid::SnapKeys keys;
    double y;
  };
  // The pointer at y 157 on 40 px cells.
  for (const auto& [keys, y] : {Case{{}, 120},
                                Case{{.control = true}, 140},
                                Case{{.control = true, .shift = true}, 150},
                                Case{{.shift = true}, 157},
                                Case{{.alt = true}, 2 * 160.0 / 3},
                                Case{{.shift = true, .alt = true}, 5 * 80.0 / 3},
                                Case{{.control = true, .shift = true, .alt = true}, 150}}) {
    // The pointer snaps down to a multiple of the spacing: 40 gives 120, control's 20 gives 140,
    // control and shift's 10 gives 150. Shift alone leaves it free. Alt works in thirds, 160 / 3 =
    // 53.3, and 157 holds two of those; with shift the third is 26.7 and fits five times. Control
    // and shift together outweigh alt.
    EXPECT_NEAR(ChartGrid::snapY(157, keys), y, 1e-9) << keys.control << keys.shift << keys.alt;
  }
}

TEST(ChartGridTest, SixteenRowsSpanSixteenStepsBothWays) {
  // 640 px stand for 16 steps of 100 ms, so 320 px are 8 steps or 800 ms. Nothing is clamped: one
  // row above the top is -100.
  EXPECT_DOUBLE_EQ(ChartGrid::strumTimeOfY(320, 0, 640, 100), 800);
  EXPECT_DOUBLE_EQ(ChartGrid::yOfStrumTime(800, 0, 640, 100), 320);
  EXPECT_DOUBLE_EQ(ChartGrid::strumTimeOfY(-40, 0, 640, 100), -100);
}

TEST(ChartTimingTest, SectionsLastFourBeatsAndATempoOfZeroOrLessChangesNothing) {
  const rt::Value song = json(
      R"({"bpm": 150, "notes": [{"lengthInSteps": 8}, {"changeBPM": true, "bpm": 0, "lengthInSteps": 16},
          {"changeBPM": true, "bpm": -5}, {"changeBPM": true, "bpm": 300}, {"changeBPM": false, "bpm": 60}]})");
  // Four beats of 400 ms, whatever the length in steps, then 300 bpm from section 3.
  EXPECT_DOUBLE_EQ(ChartTiming::sectionStartTime(song, 0), 0);
  EXPECT_DOUBLE_EQ(ChartTiming::sectionStartTime(song, 3), 3 * 1600);
  // Section 4 names 60 bpm but has changeBPM false, so it also lasts 800 ms at 300 bpm. Index 5,
  // one past the last section, gives the chart's end at 6400.
  EXPECT_DOUBLE_EQ(ChartTiming::sectionStartTime(song, 5), 3 * 1600 + 2 * 800);
  EXPECT_DOUBLE_EQ(ChartTiming::tempoOf(song, 2), 150);
  EXPECT_DOUBLE_EQ(ChartTiming::tempoOf(song, 4), 300);
  EXPECT_EQ(ChartTiming::drawnLength(song["notes"][0]), 8);
  EXPECT_EQ(ChartTiming::drawnLength(song["notes"][1]), 16);
  // A length of zero or less is drawn as 16 rows.
  EXPECT_EQ(ChartTiming::drawnLength(json(R"({"lengthInSteps": 0})")), 16);
  EXPECT_EQ(ChartTiming::drawnLength(json(R"({"lengthInSteps": -4})")), 16);
}

TEST(ChartNotesTest, OfNotesWithinSixMillisecondsOnOneLaneOnlyTheFirstSurvivesAndTheKeptEntryLeads) {
  struct Case {
    const char* notes;
    int keep;  // index of the kept entry, -1 for none
    const char* tidied;
  };
  // Notes are compared with survivors only: 106 falls to 100, and 112 then stays although it is 6
  // ms from 106. In the second case the kept 106 goes first and removes 100 and 107, while 93, 13
  // ms away, stays.
  for (const auto& [notes, keep, tidied] :
       {Case{"[[100, 1, 0], [106, 1, 0], [112, 1, 0], [103, 2, 0]]", -1, "[[100,1,0],[112,1,0],[103,2,0]]"},
        Case{"[[100, 1, 0], [93, 1, 0], [106, 1, 50], [107, 1, 0], [103, 2, 0]]", 2, "[[106,1,50],[93,1,0],[103,2,0]]"},
        Case{"[[100, 1, 0], [100, 1, 0]]", -1, "[[100,1,0]]"}}) {
    const rt::Value section = json(std::string(R"({"sectionNotes": )") + notes + "}");
    const rt::Value kept = keep >= 0 ? section["sectionNotes"][static_cast<std::size_t>(keep)] : rt::Value();
    ChartNotes::removeDuplicates(section, kept);
    EXPECT_EQ(rt::writeJson(section["sectionNotes"]), tidied) << notes;
    if (keep >= 0) {
      EXPECT_EQ(section["sectionNotes"][0], kept);  // the very entry, not a copy
    }
  }
}

TEST(ChartNotesTest, APlayerNoteIsALaneOfTheLeadingSideAndLanesOutsideTheGridBelongToNobody) {
  struct Case {
    const char* section;
    bool playerNotes;
  };
  // The player has lanes 0 to 3 when mustHitSection is true and 4 to 7 when it is false. Lanes 8
  // and 12 would fall on the player's side if they wrapped round, but they do not count; a section
  // without notes gives false.
  for (const auto& [text, playerNotes] :
       {Case{R"({"mustHitSection": true, "sectionNotes": [[0, 4, 0], [0, 3, 0]]})", true},
        Case{R"({"mustHitSection": true, "sectionNotes": [[0, 4, 0], [0, 8, 0], [0, -1, 0]]})", false},
        Case{R"({"mustHitSection": false, "sectionNotes": [[0, 7, 0]]})", true},
        Case{R"({"mustHitSection": false, "sectionNotes": [[0, 0, 0], [0, 12, 0]]})", false},
        Case{R"({"mustHitSection": false})", false}}) {
    EXPECT_EQ(ChartNotes::hasPlayerNotes(json(text)), playerNotes) << text;
  }
}

}  // namespace
