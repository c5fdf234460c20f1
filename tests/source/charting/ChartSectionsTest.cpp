/*
 * Checks the section operations of the chart editor on small charts built from JSON text. The
 * helpers turn note lists into a chart and read one section back, either as JSON text or as bare
 * lanes, so an expected result is a plain literal. The operations change the chart they are
 * handed, so a test that must prove nothing changed takes a copy as text first. Lanes 0 to 3
 * belong to one side and 4 to 7 to the other, and the must-hit flag decides which side is whose.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "charting/ChartSections.h"
#include "rt/Json.h"
#include "support/TraceCapture.h"

namespace {

// A chart of sections given as JSON note lists, the must-hit flags as given.
rt::Value chart(const std::vector<std::pair<bool, std::string>>& sections) {
  std::string text = R"({"bpm": 150, "notes": [)";
  for (const auto& [mustHit, notes] : sections) {
    // The first section follows the opening bracket and gets no comma; a later one follows the
    // closing brace of the section before it.
    if (text.back() == '}') text += ",";
    text += R"({"lengthInSteps": 16, "mustHitSection": )" + std::string(mustHit ? "true" : "false") +
            R"(, "sectionNotes": )" + notes + "}";
  }
  return rt::parseJson(text + "]}", "test chart");
}

// Comparing the written text also checks the order of the notes and their hold lengths, not just
// which notes are there.
std::string notesOf(const rt::Value& song, int section) {
  return rt::writeJson(song["notes"][section]["sectionNotes"]);
}

std::vector<int> lanesOf(const rt::Value& song, int section) {
  std::vector<int> lanes;
  const rt::Value notes = song["notes"][section]["sectionNotes"];
  for (std::size_t i = 0; i < notes.size(); ++i) lanes.push_back(notes[i][1].asInt());
  return lanes;
}

// One note per lane in rising order, so the lanes left after an operation show exactly which notes
// it touched.
constexpr const char* kEveryLane = "[[0,0,0],[10,1,0],[20,2,0],[30,3,0],[40,4,0],[50,5,0],[60,6,0],[70,7,0]]";

}  // namespace

TEST(ChartSectionsTest, AddSectionAppendsAnEmptySectionAtTheSongsTempo) {
  // The value is const and still gains sections: it is a handle to shared data, so const protects
  // the handle and not the chart behind it.
  const rt::Value song = rt::parseJson(R"({"bpm": 142.5, "notes": [{"sectionNotes": [[0, 1, 0]]}]})", "chart");
  ChartSections::addSection(song);
  ChartSections::addSection(song, 8);
  // The text comparison pins the order of the keys as well as the default length of 16 steps and
  // the tempo taken from the song.
  EXPECT_EQ(rt::writeJson(song["notes"][1]),
            R"({"lengthInSteps":16,"bpm":142.5,"changeBPM":false,"mustHitSection":true,"sectionNotes":[],)"
            R"("typeOfSection":0,"altAnim":false})");
  EXPECT_EQ(song["notes"][2]["lengthInSteps"].asInt(), 8);
  EXPECT_EQ(notesOf(song, 0), "[[0,1,0]]");

  // A chart without a notes list gets one on the first added section.
  const rt::Value noSections = rt::parseJson(R"({"bpm": 100})", "chart");
  ChartSections::addSection(noSections);
  EXPECT_EQ(noSections["notes"].size(), 1u);
}

TEST(ChartSectionsTest, CopySectionAppendsTheEarlierSectionShiftedByWholeSections) {
  // 150 bpm: a step is 100 ms, a section of 16 steps 1600 ms.
  struct Case {
    // The target is the larger of curSection and count, and the source lies count sections before
    // it. For section 2 and count 3 the target is 3 and the source 0.
    int curSection, count;
    int target;
    std::string targetNotes;
  };
  // Times move by count * 16 * 100 ms. For section 3 and count 2, the note at 1700 becomes 1700 +
  // 3200 = 4900. Copies go behind the notes already in the target, unsorted, and a copy equal to
  // an existing note is kept, which is why the first two cases hold [1700,5,0] twice.
  const Case cases[] = {
      {0, 1, 1, "[[1700,5,0],[1700,5,0],[1600,1,50]]"},  // the later of 0 and 1:
                                                         // section 0 into 1
      {1, 1, 1, "[[1700,5,0],[1700,5,0],[1600,1,50]]"},
      {3, 1, 3, "[[4900,3,0],[4800,6,0],[5000,7,200]]"},  // section 2 into 3
      {3, 2, 3, "[[4900,3,0],[4900,5,0]]"},               // section 1 into 3, two sections on
      {2, 3, 3, "[[4900,3,0],[4900,5,0],[4800,1,50]]"},   // the target is the count itself
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "section " << c.curSection << ", count " << c.count);
    const rt::Value song = chart({{true, "[[100,5,0],[0,1,50]]"},
                                  {true, "[[1700,5,0]]"},
                                  {false, "[[3200,6,0],[3400,7,200]]"},
                                  {true, "[[4900,3,0]]"}});
    // Taken before the copy, because the source has to keep its own times; shifting shared notes
    // in place would show up here.
    const std::string source = notesOf(song, c.target - c.count);
    EXPECT_TRUE(ChartSections::copySection(song, c.curSection, c.count, 100));
    EXPECT_EQ(notesOf(song, c.target), c.targetNotes);
    EXPECT_EQ(notesOf(song, c.target - c.count), source);
  }
}

TEST(ChartSectionsTest, ACopyWithoutAnEarlierSectionOrATargetCopiesNothing) {
  testsupport::TraceCapture traces;
  // The chart has sections 0 and 1. Count 0 makes the source the target itself, a negative count
  // puts the source behind the end (1 - -1 = 2), and the last three pairs aim at targets 999, 5
  // and 2, which do not exist.
  for (const auto& [curSection, count] : {std::pair{1, 0}, {1, -1}, {1, -999}, {0, 999}, {5, 1}, {0, 2}}) {
    SCOPED_TRACE(testing::Message() << "section " << curSection << ", count " << count);
    const rt::Value song = chart({{true, "[[0,1,0]]"}, {true, "[[1600,2,0]]"}});
    const std::string before = rt::writeJson(song);
    // Emptied for each pair, so the message has to come from this call and not from an earlier
    // one.
    traces.clear();
    EXPECT_FALSE(ChartSections::copySection(song, curSection, count, 100));
    EXPECT_EQ(rt::writeJson(song), before);
    EXPECT_TRUE(traces.has({"copySection", "nothing copied"})) << traces.all();
  }
}

TEST(ChartSectionsTest, ClearsKeepTheSideTheyDoNotClear) {
  using Clear = void (*)(const rt::Value&, int);
  struct Case {
    const char* name;
    Clear clear;
    bool mustHit;
    std::vector<int> kept;
  };
  // In a must-hit section BF owns lanes 0 to 3 and the opponent 4 to 7; otherwise it is the other
  // way round. Clearing one side therefore depends on the flag, while the full clear ignores it.
  const Case cases[] = {
      {"Clear", ChartSections::clearSection, true, {}},
      {"Clear BF, must hit", ChartSections::clearSectionBF, true, {4, 5, 6, 7}},
      {"Clear BF, opponent's section", ChartSections::clearSectionBF, false, {0, 1, 2, 3}},
      {"Clear Opp, must hit", ChartSections::clearSectionOpp, true, {0, 1, 2, 3}},
      {"Clear Opp, opponent's section", ChartSections::clearSectionOpp, false, {4, 5, 6, 7}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Section 0 is a neighbour with a note in it, there to show that the clear stays inside
    // section 1.
    const rt::Value song = chart({{true, "[[0,1,0]]"}, {c.mustHit, kEveryLane}});
    c.clear(song, 1);
    EXPECT_EQ(lanesOf(song, 1), c.kept);
    EXPECT_EQ(notesOf(song, 0), "[[0,1,0]]");
  }

  const rt::Value song = chart({{true, "[[0,1,0]]"}, {false, kEveryLane}, {true, "[]"}});
  ChartSections::clearSong(song);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(notesOf(song, i), "[]") << i;
}

TEST(ChartSectionsTest, SwapMovesEveryNoteToTheOtherSideAndBackAgain) {
  // The swap moves a lane by four within 0 to 7: 1 becomes 5 and 6 becomes 2. Times and hold
  // lengths stay, and a second swap restores the start.
  const rt::Value song = chart({{true, "[[0,1,25],[10,6,0],[20,9,0]]"}});
  ChartSections::swapSections(song, 0);
  EXPECT_EQ(notesOf(song, 0),
            "[[0,5,25],[10,2,0],[20,9,0]]");  // a lane past 7 is left alone
  ChartSections::swapSections(song, 0);
  EXPECT_EQ(notesOf(song, 0), "[[0,1,25],[10,6,0],[20,9,0]]");
}

TEST(ChartSectionsTest, FlipsMirrorTheDirectionsOfOneSideOnly) {
  using Flip = void (*)(const rt::Value&, int);
  struct Case {
    const char* name;
    Flip flip;
    bool mustHit;
    std::vector<int> lanes;
  };
  // A flip maps a lane to 3 - lane in the lower half and to 11 - lane in the upper one, so 0
  // becomes 3 and 4 becomes 7. The flag picks the half, as it does for the clears.
  const Case cases[] = {
      {"Flip BF, must hit", ChartSections::flipBFNotes, true, {3, 2, 1, 0, 4, 5, 6, 7}},
      {"Flip BF, opponent's section", ChartSections::flipBFNotes, false, {0, 1, 2, 3, 7, 6, 5, 4}},
      {"Flip Opp, must hit", ChartSections::flipOppNotes, true, {0, 1, 2, 3, 7, 6, 5, 4}},
      {"Flip Opp, opponent's section", ChartSections::flipOppNotes, false, {3, 2, 1, 0, 4, 5, 6, 7}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const rt::Value song = chart({{c.mustHit, kEveryLane}});
    c.flip(song, 0);
    EXPECT_EQ(lanesOf(song, 0), c.lanes);
  }

  // Lanes outside 0 to 7, and entries that are no note, stay as they are.
  const rt::Value song = chart({{true, R"([[0,-1,0],[0,8,0],[0,"x",0],5,[0,0,0]])"}});
  // Both flips together cover both halves, so whatever is still unchanged was skipped for its
  // content. Only the last note, lane 0 to 3, is moved.
  ChartSections::flipBFNotes(song, 0);
  ChartSections::flipOppNotes(song, 0);
  EXPECT_EQ(notesOf(song, 0), R"([[0,-1,0],[0,8,0],[0,"x",0],5,[0,3,0]])");
}

TEST(ChartSectionsTest, OperationsOnASectionTheChartLacksChangeNothing) {
  const rt::Value song = chart({{true, "[[0,1,0]]"}});
  const std::string before = rt::writeJson(song);
  for (auto operation : {ChartSections::clearSection, ChartSections::clearSectionBF, ChartSections::clearSectionOpp,
                         ChartSections::swapSections, ChartSections::flipBFNotes, ChartSections::flipOppNotes}) {
    // Index 1 is one past the only section, the nearest index that must be refused.
    operation(song, 1);
    operation(song, -1);
  }
  EXPECT_EQ(rt::writeJson(song), before);
}
