/*
 * Checks how a song's chart is loaded: which file a name leads to, what is cut off its end, what
 * the returned record holds and which charts are refused. The fixture lays out a small asset tree
 * with one folder of loadable charts, one of damaged ones and one of bad tempos. Refusals are
 * checked by catching rt::Error and looking for the file's path in its message.
 */
#include "Song.h"

#include <gtest/gtest.h>

#include <string>

#include "source/GameTest.h"
#include "source/TempAssets.h"
#include "rt/Error.h"

namespace {

class SongTest : public GameTest {
 protected:
  TempAssets assets{{
      {"assets/data/fizzed/fizzed-hard.json", "TEXT",
       R"({"song": {"song": "Fizzed", "bpm": 150, "speed": 2.1, "validScore": false,
                    "notes": [{"lengthInSteps": 16, "mustHitSection": true, "sectionNotes": [[0, 1, 0]]}]}})"},
      {"assets/data/fizzed/trailing.json", "TEXT", "  {\"song\": {\"song\": \"Fizzed\", \"bpm\": 150}}\n \r\n\x1a\x1a junk"},
      {"assets/data/fizzed/brace-junk.json", "TEXT", "{\"song\": {\"song\": \"Fizzed\"}}}garbage"},
      {"assets/data/broken/no-brace.json", "TEXT", "{\"song\": [1, 2, 3"},
      {"assets/data/broken/not-json.json", "TEXT", "{\"song\": {\"bpm\": }}"},
      {"assets/data/broken/no-song.json", "TEXT", "{\"chart\": {}}"},
      {"assets/data/broken/empty.json", "TEXT", " \n "},
      {"assets/data/tempo/missing.json", "TEXT", R"({"song": {"song": "Fizzed"}})"},
      {"assets/data/tempo/zero.json", "TEXT", R"({"song": {"song": "Fizzed", "bpm": 0}})"},
      {"assets/data/tempo/negative.json", "TEXT", R"({"song": {"song": "Fizzed", "bpm": -150}})"},
      {"assets/data/tempo/text.json", "TEXT", R"({"song": {"song": "Fizzed", "bpm": "150"}})"},
      {"assets/data/tempo/null.json", "TEXT", R"({"song": {"song": "Fizzed", "bpm": null}})"},
  }};
};

}  // namespace

TEST_F(SongTest, LoadsTheChartRecordByLowerCasedNames) {
  // The second pair differs only in case and must lead to the same file. That file says validScore
  // is false, so the true below comes from the loader.
  for (const auto& [file, folder] : {std::pair{"fizzed-hard", "fizzed"}, {"Fizzed-Hard", "FIZZED"}}) {
    const rt::Value chart = Song::loadFromJson(file, folder);
    EXPECT_EQ(chart["song"], rt::Value("Fizzed")) << file;
    EXPECT_EQ(chart["speed"].asFloat(), 2.1) << file;
    EXPECT_EQ(chart["notes"][0]["sectionNotes"][0][1].asInt(), 1) << file;
    EXPECT_TRUE(chart["validScore"].asBool()) << file << ": whatever the file says";
    // Members the file lacks stay absent; the constructor's defaults do not apply.
    for (const char* absent : {"gf", "stage", "needsVoices", "player1"}) EXPECT_FALSE(chart.has(absent)) << absent;
  }
}

TEST_F(SongTest, AnythingAfterTheLastClosingBraceIsDropped) {
  EXPECT_EQ(Song::loadFromJson("trailing", "fizzed")["bpm"].asInt(), 150);
  // The cut is at the last brace: an extra brace is still not JSON.
  EXPECT_THROW(Song::loadFromJson("brace-junk", "fizzed"), rt::Error);
}

TEST_F(SongTest, AChartThatCannotBeReadIsAnErrorNamingTheFile) {
  const std::pair<const char*, const char*> cases[] = {
      {"missing", "assets/data/fizzed/missing.json"},      {"no-brace", "assets/data/broken/no-brace.json"},
      {"not-json", "assets/data/broken/not-json.json"},    {"no-song", "assets/data/broken/no-song.json"},
      {"empty", "assets/data/broken/empty.json"},
  };
  for (const auto& [file, path] : cases) {
    // The missing chart is asked for in a folder that does exist, so the file alone is what can't
    // be found.
    const char* folder = std::string(file) == "missing" ? "fizzed" : "broken";
    try {
      Song::loadFromJson(file, folder);
      // Reached only if nothing was thrown; without it a chart that loads would pass unnoticed.
      ADD_FAILURE() << file << " loaded";
    } catch (const rt::Error& error) {
      EXPECT_NE(std::string(error.what()).find(path), std::string::npos) << error.what();
    }
  }
}

TEST_F(SongTest, AChartWithoutAPositiveFiniteTempoIsAnErrorNamingTheFile) {
  // A tempo written as the text "150" is refused too and not converted to a number.
  for (const char* file : {"missing", "zero", "negative", "text", "null"}) {
    try {
      Song::loadFromJson(file, "tempo");
      ADD_FAILURE() << file << " loaded";
    } catch (const rt::Error& error) {
      const std::string message = error.what();
      EXPECT_NE(message.find("assets/data/tempo/" + std::string(file) + ".json"), std::string::npos) << message;
      EXPECT_NE(message.find("\"bpm\""), std::string::npos) << message;
    }
  }
}

TEST_F(SongTest, ParsedTextGivesItsSongRecordMarkedValid) {
  // This text has no bpm and still parses: the tempo is required when a chart is loaded by name,
  // not here. A "song" that is a number instead of a record is an error in either case.
  const rt::Value chart = Song::parseJSONshit(R"({"song": {"song": "Test", "validScore": false}})");
  EXPECT_EQ(chart["song"], rt::Value("Test"));
  EXPECT_TRUE(chart["validScore"].asBool());
  EXPECT_THROW(Song::parseJSONshit(R"({"song": 3})"), rt::Error);
}
