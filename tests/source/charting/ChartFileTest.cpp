/*
 * Checks what leaves the editor as a file: the full chart text, the reduced generic record and the
 * file name offered for saving. Charts are compared as written JSON, so member order and the form
 * of numbers count as well as the values. Offered names must already be in the form that
 * safeFileName() produces.
 */
#include <gtest/gtest.h>

#include <string>

#include "Song.h"
#include "charting/ChartFile.h"
#include "platform/SafeFileName.h"
#include "rt/Json.h"

TEST(ChartFileTest, TheChartTextIsCompactWithWholeNumbersAndTheRecordsOwnMembers) {
  // As a loaded chart holds it: its own member order, whole Floats, a member
  // the editor does not know.
  const rt::Value song = rt::parseJson(R"({"song": "Test", "bpm": 150.0, "events": [["x", 1]],
      "notes": [{"lengthInSteps": 16, "sectionNotes": [[0, 1, 0.0], [937.5, 6, 200]], "bpm": 0}],
      "speed": 1.25, "validScore": true})",
                                       "chart");
  // The record is wrapped in an outer "song" member. Whole floats lose their fraction, 150.0
  // becoming 150, while 937.5 and 1.25 keep theirs.
  EXPECT_EQ(ChartFile::text(song),
            R"({"song":{"song":"Test","bpm":150,"events":[["x",1]],"notes":[{"lengthInSteps":16,)"
            R"("sectionNotes":[[0,1,0],[937.5,6,200]],"bpm":0}],"speed":1.25,"validScore":true}})");
  // The loader reads it back as it was.
  EXPECT_EQ(rt::writeJson(Song::parseChartFile(ChartFile::text(song), "saved")["notes"]), rt::writeJson(song["notes"]));
}

TEST(ChartFileTest, TheGenericRecordHasExactlyTheEightGenericFields) {
  const rt::Value song = rt::parseJson(
      R"({"song": "Test", "notes": [], "bpm": 150, "needsVoices": true,
      "player1": "bf", "player2": "dad", "gf": "gf-cola", "stage": "stage", "speed": 1, "validScore": false,
      "events": []})",
      "chart");
  const rt::Value generic = ChartFile::genericRecord(song);
  // The members come in the record's own order, not the chart's, and gf, stage and events are
  // dropped.
  EXPECT_EQ(rt::writeJson(generic),
            R"({"speed":1,"player1":"bf","player2":"dad","notes":[],"validScore":false,"bpm":150,)"
            R"("needsVoices":true,"song":"Test"})");
  EXPECT_TRUE(generic["notes"] == song["notes"]);  // the chart's own sections
}

TEST(ChartFileTest, TheOfferedNameIsTheLowerCasedSongWithItsDifficulty) {
  // Slashes and the percent sign become underscores. So does a dot that leads the name, follows
  // another kept dot or ends the song, which is how "a..b" turns into "a._b"; other dots stay.
  // With nothing to go by, the name is "chart".
  const std::pair<std::pair<const char*, const char*>, const char*> cases[] = {
      {{"Test", "-hard"}, "test-hard.json"},
      {{"Test", "-easy"}, "test-easy.json"},
      {{"Fizzed Remix", ""}, "fizzed remix.json"},
      {{"../../.config/x", ""}, "_._.__.config_x.json"},
      {{".hidden", "-hard"}, "_hidden-hard.json"},
      {{"a..b", ""}, "a._b.json"},
      {{"dots.", ""}, "dots_.json"},
      {{"100%", ""}, "100_.json"},
      {{"", ""}, "chart.json"},
  };
  for (const auto& [args, expected] : cases) {
    EXPECT_EQ(ChartFile::defaultFileName(args.first, args.second), expected) << args.first;
  }
}

TEST(ChartFileTest, AnyNameIsOfferedAsOnePlainFileNameTheDialogKeepsAsItIs) {
  const std::string hostile[] = {std::string("nul\0here", 8),
                                 "tab\tand\nline",
                                 "back\\slash",
                                 "/",
                                 "..",
                                 std::string(300, 'x'),
                                 std::string(299, 'x') + "\xC3\xA9\xC3\xA9",
                                 std::string(300, '/'),
                                 std::string(300, '.')};
  for (const std::string& song : hostile) {
    SCOPED_TRACE(song.substr(0, 20));
    const std::string name = ChartFile::defaultFileName(song, "-hard");
    EXPECT_EQ(platform::safeFileName(name), name);  // nothing left to escape
    EXPECT_TRUE(name.ends_with(".json"));
    // At most 150 bytes of name and the five of ".json".
    EXPECT_LE(name.size(), 155u);
    EXPECT_EQ(name.find('/'), std::string::npos);
    EXPECT_EQ(name.find('\0'), std::string::npos);
    EXPECT_NE(name[0], '.');
  }
  // A cut name keeps whole characters.
  EXPECT_EQ(ChartFile::defaultFileName(std::string(149, 'x') + "\xC3\xA9", ""), std::string(149, 'x') + ".json");
}
