/*
 * Checks the beat and step lengths derived from a tempo, and the map of tempo changes built from a
 * chart. The map is made by walking the sections in order, adding up steps and milliseconds at the
 * tempo in force, so an early section shifts every later entry. Tempo and map are static and
 * shared by the tests.
 */
#include "Conductor.h"

#include <gtest/gtest.h>

#include <cmath>

#include "source/GameTest.h"
#include "rt/Json.h"

namespace {

using ConductorTest = GameTest;

rt::Value chart(const char* json) { return rt::parseJson(json, "test chart"); }

}  // namespace

TEST_F(ConductorTest, StartsAt100BeatsPerMinuteAndDerivesTheLengthsOfATempo) {
  // These values outlive a test, and the lines below leave the tempo at 120, so the checks hold
  // only if each test starts again from 100.
  EXPECT_EQ(Conductor::bpm, 100);
  EXPECT_EQ(Conductor::crochet, 600);
  EXPECT_EQ(Conductor::stepCrochet, 150);
  EXPECT_DOUBLE_EQ(Conductor::safeZoneOffset, 133.33333333333334);

  Conductor::changeBPM(120);
  EXPECT_EQ(Conductor::crochet, 500);
  EXPECT_EQ(Conductor::stepCrochet, 125);
}

TEST_F(ConductorTest, TempoMapMarksTheStartOfEachSectionThatChangesTempo) {
  struct Case {
    const char* name;
    const char* chart;
    std::vector<TempoChange> expected;
  };
  // At 150 bpm a step lasts 100 ms, so a change after 16 steps falls at 1600 ms. In the second
  // case 8 steps at 200 bpm take 75 ms each, which puts the next change at step 24 and 1600 + 600
  // = 2200 ms. Two sections of 2147483647 steps need a sum wider than an int.
  const Case cases[] = {
      {"a change in the second section",
       R"({"bpm": 150, "notes": [{"lengthInSteps": 16},
                                 {"lengthInSteps": 16, "changeBPM": true, "bpm": 200},
                                 {"lengthInSteps": 16}]})",
       {{16, 1600, 200}}},
      {"the third section is timed at the second's tempo",
       R"({"bpm": 150, "notes": [{"lengthInSteps": 16},
                                 {"lengthInSteps": 8, "changeBPM": true, "bpm": 200},
                                 {"lengthInSteps": 16, "changeBPM": true, "bpm": 100}]})",
       {{16, 1600, 200}, {24, 2200, 100}}},
      {"the same tempo again adds nothing",
       R"({"bpm": 150, "notes": [{"lengthInSteps": 16, "changeBPM": true, "bpm": 150}]})",
       {}},
      {"no change at all", R"({"bpm": 150, "notes": [{"lengthInSteps": 16}, {"lengthInSteps": 16}]})", {}},
      {"a tempo that is missing or not above zero keeps the current one",
       R"({"bpm": 150, "notes": [{"lengthInSteps": 16, "changeBPM": true},
                                 {"lengthInSteps": 16, "changeBPM": true, "bpm": 0},
                                 {"lengthInSteps": 16, "changeBPM": true, "bpm": -60},
                                 {"lengthInSteps": 16, "changeBPM": true, "bpm": 300}]})",
       {{48, 4800, 300}}},
      {"lengths that add up past the Int range",
       R"({"bpm": 150, "notes": [{"lengthInSteps": 2147483647}, {"lengthInSteps": 2147483647},
                                 {"lengthInSteps": 16, "changeBPM": true, "bpm": 200}]})",
       {{4294967294, 429496729400, 200}}},
      {"lengths past the Int range count as the largest Int",
       R"({"bpm": 150, "notes": [{"lengthInSteps": 1e308}, {"lengthInSteps": 1e308},
                                 {"lengthInSteps": 16, "changeBPM": true, "bpm": 200}]})",
       {{4294967294, 429496729400, 200}}},
  };
  for (const Case& c : cases) {
    // Without this, the trace of an earlier case would satisfy the check at the end of the loop.
    // The trace is expected even when the map stays empty.
    h.clearTraces();
    Conductor::mapBPMChanges(chart(c.chart));
    ASSERT_EQ(Conductor::bpmChangeMap.size(), c.expected.size()) << c.name;
    for (std::size_t i = 0; i < c.expected.size(); ++i) {
      EXPECT_EQ(Conductor::bpmChangeMap[i].stepTime, c.expected[i].stepTime) << c.name;
      EXPECT_DOUBLE_EQ(Conductor::bpmChangeMap[i].songTime, c.expected[i].songTime) << c.name;
      EXPECT_EQ(Conductor::bpmChangeMap[i].bpm, c.expected[i].bpm) << c.name;
    }
    EXPECT_TRUE(h.hasTrace("new BPM map BUDDY [")) << c.name;
  }
}

TEST_F(ConductorTest, ANaNSectionLengthCountsAsNoSteps) {
  const rt::Value song = chart(R"({"bpm": 150, "notes": [{}, {"lengthInSteps": 16, "changeBPM": true, "bpm": 200}]})");
  // JSON cannot spell NaN, so it is put in after parsing. Added to the running sums it would turn
  // every later time into NaN.
  song["notes"][0].set("lengthInSteps", std::nan(""));
  Conductor::mapBPMChanges(song);
  ASSERT_EQ(Conductor::bpmChangeMap.size(), 1U);
  EXPECT_EQ(Conductor::bpmChangeMap[0].stepTime, 0);
  EXPECT_EQ(Conductor::bpmChangeMap[0].songTime, 0);
}
