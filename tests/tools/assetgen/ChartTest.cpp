// Every chart loads the way the game loads it and describes a playable
// song: sections of 16 steps at the song's constant tempo, notes in lanes
// 0-7 inside the track, the sides taking turns, more notes at harder
// difficulties.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "ExpectedSongs.h"
#include "TreeFiles.h"
#include "synth/VorbisReader.h"

using assetgen::test::expectedSongs;
using nlohmann::json;

namespace {

// The game's loader: trim, cut everything after the last "}", parse.
json loadChart(const std::string& path) {
  std::string text = assetgen::test::readFile(path);
  const auto last = text.find_last_of('}');
  // Without this check npos + 1 would wrap to 0, erase would empty the whole text, and the parse
  // error would not name the path.
  if (last == std::string::npos) throw std::runtime_error(path + ": no closing brace");
  text.erase(last + 1);
  return json::parse(text);
}

std::string chartPath(const assetgen::test::ExpectedSong& song, const std::string& suffix) {
  return "assets/data/" + song.folder + "/" + song.folder + suffix + ".json";
}

}  // namespace

TEST(Charts, HeaderNamesTheSongItsTempoAndCast) {
  for (const auto& song : expectedSongs()) {
    for (const auto& suffix : song.suffixes) {
      SCOPED_TRACE(chartPath(song, suffix));
      const json chart = loadChart(chartPath(song, suffix));
      // Indexing a const json object with a key it lacks is undefined in nlohmann, so the shape is
      // asserted before the lookups.
      ASSERT_TRUE(chart.contains("song") && chart["song"].is_object());
      const json& s = chart["song"];
      // The music files and the case-sensitive rules use this name as written.
      EXPECT_EQ(s["song"], song.name);
      EXPECT_EQ(s["bpm"].get<double>(), song.bpm);
      EXPECT_EQ(s["player1"], song.player1);
      EXPECT_EQ(s["player2"], song.player2);
      EXPECT_EQ(s["gf"], song.gf);
      EXPECT_EQ(s["stage"], song.stage);
      EXPECT_EQ(s["needsVoices"], true);
      EXPECT_EQ(s["validScore"], true);
      EXPECT_GT(s["speed"].get<double>(), 0.0);
    }
  }
}

TEST(Charts, SectionsAndNotesFitTheTrack) {
  for (const auto& song : expectedSongs()) {
    const double trackMs = assetgen::audio::decodeVorbis("assets/music/" + song.name + "_Inst.ogg").samples.seconds() * 1000;
    const double beatMs = 60000.0 / song.bpm;
    for (const auto& suffix : song.suffixes) {
      SCOPED_TRACE(chartPath(song, suffix));
      const json sections = loadChart(chartPath(song, suffix))["song"]["notes"];
      ASSERT_TRUE(sections.is_array());
      // A section of 16 steps is 4 beats, so Popped's 128 beats need exactly 32 sections and
      // Flamebrain's 364 need 91.
      EXPECT_EQ(sections.size() * 4, static_cast<std::size_t>(song.beats));
      std::set<bool> sides;
      std::size_t notes = 0;
      for (std::size_t i = 0; i < sections.size(); ++i) {
        const json& section = sections[i];
        EXPECT_EQ(section["lengthInSteps"], 16);
        EXPECT_EQ(section["changeBPM"], false);  // the play state steps at one constant tempo
        EXPECT_EQ(section["altAnim"], false);
        sides.insert(section["mustHitSection"].get<bool>());
        // Section 3 at 120 bpm starts at 3 * 4 * 500 = 6000 ms and takes notes from there up to,
        // but not including, 8000 ms. A note exactly on the border belongs to the next section.
        const double start = static_cast<double>(i) * 4 * beatMs;
        for (const json& note : section["sectionNotes"]) {
          ASSERT_TRUE(note.is_array() && note.size() >= 3);
          const double time = note[0].get<double>();
          const int lane = note[1].get<int>();
          const double sustain = note[2].get<double>();
          // get<int> drops a fraction without complaint, so a lane of 3.5 would pass the range
          // checks as 3; this catches it.
          EXPECT_TRUE(note[1].is_number_integer());
          EXPECT_GE(lane, 0);
          EXPECT_LE(lane, 7);
          EXPECT_GE(time, start - 1e-6) << "note before its section";
          EXPECT_LT(time, start + 4 * beatMs) << "note after its section";
          EXPECT_GE(sustain, 0.0);
          // The song ends with the instrumental: the last note, held part
          // included, comes at least two beats before that.
          EXPECT_LE(time + sustain, trackMs - 2 * beatMs);
          ++notes;
        }
      }
      EXPECT_GT(notes, 0u);
      EXPECT_EQ(sides.size(), 2u) << "the camera and the sides never change over";
    }
  }
}

TEST(Charts, SidesTakeTurnsAndBothGetNotes) {
  for (const auto& song : expectedSongs()) {
    SCOPED_TRACE(song.name);
    const json sections = loadChart(chartPath(song, ""))["song"]["notes"];
    int changes = 0;
    std::size_t playerNotes = 0, opponentNotes = 0;
    for (std::size_t i = 0; i < sections.size(); ++i) {
      const bool mustHit = sections[i]["mustHitSection"];
      if (i > 0 && mustHit != sections[i - 1]["mustHitSection"].get<bool>()) ++changes;
      for (const json& note : sections[i]["sectionNotes"]) {
        // Lanes 0-3 belong to the side whose turn it is and 4-7 to the other. With mustHit true,
        // lane 2 is the player's; with it false, lane 2 is the opponent's and lane 5 the player's.
        const bool player = (note[1].get<int>() < 4) == mustHit;
        (player ? playerNotes : opponentNotes)++;
      }
    }
    // Integer division sets the floor: 32 sections need 8 changes, 91 need 22.
    EXPECT_GE(changes, static_cast<int>(sections.size()) / 4) << "phrases should alternate every few sections";
    EXPECT_GT(playerNotes, 0u);
    EXPECT_GT(opponentNotes, 0u);
  }
}

TEST(Charts, HarderDifficultiesHaveMoreNotesAndHolds) {
  for (const auto& song : expectedSongs()) {
    // Tutorial lists a single chart, so it has no difficulties to compare. Fizzed's fourth suffix
    // is not counted, as the loop below names its three.
    if (song.suffixes.size() < 3) continue;
    SCOPED_TRACE(song.name);
    std::vector<std::size_t> counts;
    std::size_t holds = 0;
    // This order fixes the meaning of counts: index 0 is easy, 1 normal, 2 hard. holds runs on
    // across all three, so one sustained note in any of them is enough.
    for (const char* suffix : {"-easy", "", "-hard"}) {
      std::size_t count = 0;
      // The chart needs a name of its own: a loop over a reference into a temporary json could
      // outlast the object it points into.
      const json chart = loadChart(chartPath(song, suffix));
      for (const json& section : chart["song"]["notes"]) {
        count += section["sectionNotes"].size();
        for (const json& note : section["sectionNotes"]) holds += note[2].get<double>() > 0 ? 1 : 0;
      }
      counts.push_back(count);
    }
    EXPECT_LT(counts[0], counts[1]);
    EXPECT_LT(counts[1], counts[2]);
    EXPECT_GT(holds, 0u) << "no sustained notes";
  }
}

TEST(Charts, ScriptedBreaksHaveNoNotes) {
  // Canned's second countdown (beats 40-47) and Vervain's laugh (262-270).
  struct Case {
    std::string folder;
    double bpm;
    // Beats, half open: from is inside the break, to is the first beat after it.
    int from, to;
  };
  for (const Case& c : {Case{"canned", 150, 40, 48}, Case{"vervain", 160, 262, 271}}) {
    for (const char* suffix : {"-easy", "", "-hard"}) {
      const json chart = loadChart("assets/data/" + c.folder + "/" + c.folder + suffix + ".json");
      for (const json& section : chart["song"]["notes"]) {
        for (const json& note : section["sectionNotes"]) {
          const double beat = note[0].get<double>() / (60000.0 / c.bpm);
          const double endBeat = (note[0].get<double>() + note[2].get<double>()) / (60000.0 / c.bpm);
          // The test is for overlap, so a hold begun at beat 38 and ending at 41 fails for Canned
          // although it starts before the break. Ending exactly on beat 40 fails too, while a note
          // starting on 48 passes.
          EXPECT_FALSE(endBeat >= c.from && beat < c.to) << c.folder << suffix << " note at beat " << beat;
        }
      }
    }
  }
}
