/*
 * Turns small hand-built charts into notes with play::ChartToNotes and checks the hold pieces,
 * lanes, sides and order that come out, as well as the query whether a section has notes for a
 * side. The fixture sets the Conductor's tempo from the chart before generating, because hold
 * pieces are spaced by the length of a step. Results land in one queue that the fixture owns and
 * reuses.
 */
#include "play/ChartToNotes.h"

#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <vector>

#include "Conductor.h"
#include "source/GameTest.h"
#include "support/PlayChart.h"

namespace {

using playchart::chart;
using playchart::entry;
using playchart::section;

class ChartToNotesTest : public GameTest {
 protected:
  /// The notes of `song` at its tempo, from section `first` on.
  const std::deque<std::shared_ptr<Note>>& generate(const rt::Value& song, int first = 0) {
    Conductor::changeBPM(song.get("bpm").asFloat());
    // The returned reference points at this queue, so the notes of one call are gone after the
    // next; a test must read them before generating again.
    pending.clear();
    play::ChartToNotes::generate(song, first, "Tutorial", pending);
    return pending;
  }

  std::deque<std::shared_ptr<Note>> pending;
};

TEST_F(ChartToNotesTest, AHeldNoteGetsOnePiecePerStepOfItsLengthEachFollowingTheOneBefore) {
  struct Case {
    double sustain;
    std::vector<double> pieceTimes;
  };
  // A step lasts 150 ms here, and the piece count is the sustain in steps rounded to the nearest
  // whole: 74 / 150 is just under a half and gives none, 75 / 150 is exactly a half and gives one,
  // 400 / 150 = 2.67 gives three. The first piece comes one step after the head at 1000.
  const Case cases[] = {
      {0, {}},
      {74, {}},
      {75, {1150}},
      {400, {1150, 1300, 1450}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sustain);
    const auto& notes = generate(chart({section(true, {entry(1000, 1, c.sustain)})}));
    ASSERT_EQ(notes.size(), 1 + c.pieceTimes.size());
    const auto& head = notes.front();
    EXPECT_FALSE(head->isSustainNote);
    EXPECT_DOUBLE_EQ(head->sustainLength, c.sustain);
    for (std::size_t k = 0; k < c.pieceTimes.size(); ++k) {
      const auto& piece = notes[k + 1];
      EXPECT_TRUE(piece->isSustainNote);
      EXPECT_DOUBLE_EQ(piece->strumTime, c.pieceTimes[k]);
      // Compares addresses, not contents: the first piece must link to the head itself and each
      // later one to the piece before it.
      EXPECT_EQ(&piece->prevNote(), notes[k].get());
      EXPECT_TRUE(piece->mustPress);
      // Every piece but the last shows the hold's body.
      EXPECT_EQ(piece->animation.name(), k + 1 < c.pieceTimes.size() ? "bluehold" : "blueholdend");
    }
  }
}

TEST_F(ChartToNotesTest, AtATempoWhoseStepsAreUnderAMillisecondAHoldGetsOnePiecePerMillisecond) {
  struct Case {
    double bpm, sustain;
    std::size_t pieces;
  };
  // At 15000 BPM a step is 60000 / 15000 / 4 = 1 ms, so 10 ms give 10 pieces. At 30000 it is 0.5
  // ms, which would give 20, but the count stays at 10. At 1e300 the limit is the whole
  // milliseconds of the sustain: 25.7 gives 25 and 0.5 gives none.
  const Case cases[] = {{15000, 10, 10}, {30000, 10, 10}, {1e300, 25.7, 25}, {1e300, 0.5, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.bpm << " " << c.sustain);
    rt::Value song = chart({section(true, {entry(1000, 1, c.sustain)})});
    song.set("bpm", c.bpm);
    std::size_t pieces = 0;
    for (const auto& note : generate(song)) pieces += note->isSustainNote ? 1 : 0;
    EXPECT_EQ(pieces, c.pieces);
  }
}

TEST_F(ChartToNotesTest, TheSectionNamesTheSideAndDataAboveThreeTheOtherSide) {
  struct Case {
    bool mustHit;
    double data;
    int lane;
    bool player;
  };
  // The lane is the remainder of the data by 4, and data above 3 changes sides: 7 in an opponent's
  // section is lane 3 of the player. The remainder of -1 is -1 in C++, and as it is not above 3
  // the note keeps the section's side.
  const Case cases[] = {
      {true, 1, 1, true}, {true, 5, 1, false}, {false, 2, 2, false}, {false, 7, 3, true},
      // Lanes past 7 wrap; negative ones keep their sign.
      {true, 9, 1, false}, {true, -1, -1, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.mustHit << " " << c.data);
    const auto& notes = generate(chart({section(c.mustHit, {entry(1000, c.data)})}));
    ASSERT_EQ(notes.size(), 1u);
    const auto& note = notes.front();
    EXPECT_EQ(note->noteData, c.lane);
    EXPECT_EQ(note->mustPress, c.player);
    // A negative lane adds no lane offset, so the player's note with data -1 stands at 100 + 640 =
    // 740.
    const double laneX = c.lane >= 0 ? Note::swagWidth * c.lane : 0;
    EXPECT_DOUBLE_EQ(note->x, 100 + laneX + (c.player ? 640 : 0));
  }
}

TEST_F(ChartToNotesTest, NotesComeInTimeOrderEqualTimesInChartOrderFromTheFirstSectionAsked) {
  // The last section holds the earliest note, so sorting has to cross sections, and the two notes
  // at 300 come from different sections to show that ties keep chart order.
  const rt::Value song = chart({section(true, {entry(900, 0), entry(300, 1)}),
                                section(false, {entry(300, 2), entry(600, 3)}), section(true, {entry(100, 1)})});
  std::vector<std::pair<double, int>> order;
  for (const auto& note : generate(song)) order.emplace_back(note->strumTime, note->noteData);
  EXPECT_EQ(order, (std::vector<std::pair<double, int>>{{100, 1}, {300, 1}, {300, 2}, {600, 3}, {900, 0}}));

  order.clear();
  // Starting at section 1 drops the first section's notes at 900 and 300, leaving only the lane 2
  // note at 300.
  for (const auto& note : generate(song, 1)) order.emplace_back(note->strumTime, note->noteData);
  EXPECT_EQ(order, (std::vector<std::pair<double, int>>{{100, 1}, {300, 2}, {600, 3}}));
}

TEST_F(ChartToNotesTest, ASectionHasASidesNotesByItsFlagAndTheDataOfItsEntries) {
  struct Case {
    bool mustHit;
    std::vector<double> data;
    bool player, opponent;
  };
  // An empty section has neither side's notes although its flag names one. In an opponent's
  // section, data 2 stays with the opponent and 5 crosses to the player, so both answers are true.
  const Case cases[] = {
      {true, {}, false, false},   {true, {0, 3}, true, false}, {true, {4}, false, true},
      {false, {1}, false, true},  {false, {7}, true, false},   {false, {2, 5}, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.mustHit << " " << c.data.size());
    std::vector<rt::Value> entries;
    for (double data : c.data) entries.push_back(entry(500, data));
    // The section asked about sits behind an empty one with the opposite flag, so reading index 0
    // by mistake would find no notes at all.
    const rt::Value song = chart({section(!c.mustHit), section(c.mustHit, entries)});
    EXPECT_EQ(play::ChartToNotes::sectionHasSide(song, 1, true), c.player);
    EXPECT_EQ(play::ChartToNotes::sectionHasSide(song, 1, false), c.opponent);
  }
}

}  // namespace
