#pragma once
// The songs the game reaches, as the asset catalogue fixes them: chart
// name, folder, tempo, length, cast, and the last beat a scripted event
// needs the music to still be playing at.
#include <string>
#include <vector>

namespace assetgen::test {

struct ExpectedSong {
  std::string name;
  std::string folder;
  double bpm;
  int beats;
  std::string player1, player2, gf, stage;
  int minBeats;  // scripted events need the instrumental to reach this beat
  std::vector<std::string> suffixes;
  bool dialogue;
};

inline const std::vector<ExpectedSong>& expectedSongs() {
  static const std::vector<ExpectedSong> songs = {
      {"Popped", "popped", 120, 128, "bf", "emmi", "gf", "mansion", 0, {"-easy", "", "-hard"}, true},
      {"Fizzed", "fizzed", 130, 128, "bf", "emmi", "gf", "mansion", 0, {"-easy", "", "-hard", "-data"}, true},
      {"Glamour", "glamour", 140, 144, "bf", "emmi", "gf", "mansion", 0, {"-easy", "", "-hard"}, true},
      {"Bubbly", "bubbly", 125, 128, "bf", "emmi", "gf-cola", "mansion", 0, {"-easy", "", "-hard"}, false},
      {"Tonic", "tonic", 135, 128, "bf", "emmi-big", "gf-crate", "mansion", 0, {"-easy", "", "-hard"}, false},
      {"Vervain", "vervain", 160, 280, "bf-evil", "emmimdm", "gf-mdm", "mansionevil", 271, {"-easy", "", "-hard"}, true},
      {"Canned", "canned", 150, 168, "bf-evil", "emmimdm", "gf-mdm", "mansionevil", 161, {"-easy", "", "-hard"}, false},
      {"Intoxication", "intoxication", 180, 424, "bf-evil", "emmimdm", "gf-mdm", "mansionevil", 417,
       {"-easy", "", "-hard"}, false},
      {"Trippin", "trippin", 145, 128, "bf-evil", "emmimdm3", "gf-evilpop", "mansionevil", 0, {"-easy", "", "-hard"}, false},
      {"Shanty", "shanty", 110, 128, "bf-evil", "emmimdm", "gf-evilpop", "mansionevil", 0, {"-easy", "", "-hard"}, false},
      {"Flamebrain", "flamebrain", 175, 364, "bf-flamebrain", "basti", "gf-flamebrain", "store", 356,
       {"-easy", "", "-hard"}, true},
      {"Vub", "vub", 150, 128, "bf", "vub", "gf-crate", "arcade", 0, {"-easy", "", "-hard"}, false},
      {"Tutorial", "tutorial", 100, 64, "bf", "gf", "gf", "", 0, {""}, false},
  };
  return songs;
}

}  // namespace assetgen::test
