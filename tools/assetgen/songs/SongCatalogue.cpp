#include "songs/SongCatalogue.h"

#include <cctype>

#include "rt/Error.h"

namespace assetgen::songs {

std::uint64_t SongInfo::seed() const {
  std::uint64_t hash = 14695981039346656037ull;  // FNV-1a
  for (unsigned char c : name) hash = (hash ^ c) * 1099511628211ull;
  return hash;
}

const std::vector<SongInfo>& songCatalogue() {
  static const std::vector<SongInfo> songs = [] {
    std::vector<SongInfo> list;
    list.reserve(16);  // add() hands out pointers into the list
    auto add = [&](std::string name, double bpm, int beats, std::string p1, std::string p2, std::string gf,
                   std::string stage) {
      SongInfo song;
      song.folder = name;
      for (auto& c : song.folder) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
      song.name = std::move(name);
      song.bpm = bpm;
      song.beats = beats;
      song.player1 = std::move(p1);
      song.player2 = std::move(p2);
      song.gf = std::move(gf);
      song.stage = std::move(stage);
      list.push_back(std::move(song));
      return &list.back();
    };
    add("Popped", 120, 128, "bf", "emmi", "gf", "mansion");
    add("Fizzed", 130, 128, "bf", "emmi", "gf", "mansion")->dataChart = true;
    add("Glamour", 140, 144, "bf", "emmi", "gf", "mansion");
    add("Bubbly", 125, 128, "bf", "emmi", "gf-cola", "mansion");
    add("Tonic", 135, 128, "bf", "emmi-big", "gf-crate", "mansion");
    // The laugh at beats 264 to 270 gets a gap in the singing and the band.
    SongInfo* vervain = add("Vervain", 160, 280, "bf-evil", "emmimdm", "gf-mdm", "mansionevil");
    vervain->rests = {{262, 271}};
    vervain->energy = {{{260, 272}, 0}};
    // A second countdown at beats 44 to 47 over a sparse break, then a
    // build while the camera zooms in over beats 48 to 112.
    SongInfo* canned = add("Canned", 150, 168, "bf-evil", "emmimdm", "gf-mdm", "mansionevil");
    canned->rests = {{40, 48}};
    canned->energy = {{{40, 48}, 0}, {{48, 64}, 1}, {{64, 96}, 2}, {{96, 112}, 3}};
    // Two loud stretches where the camera bops on every beat.
    SongInfo* intoxication = add("Intoxication", 180, 424, "bf-evil", "emmimdm", "gf-mdm", "mansionevil");
    intoxication->energy = {{{4, 420}, 2}, {{128, 256}, 3}, {{288, 416}, 3}};
    add("Trippin", 145, 128, "bf-evil", "emmimdm3", "gf-evilpop", "mansionevil");
    add("Shanty", 110, 128, "bf-evil", "emmimdm", "gf-evilpop", "mansionevil");
    // The cinematic stretch (HUD off, bars in) at beats 224 to 352.
    SongInfo* flamebrain = add("Flamebrain", 175, 364, "bf-flamebrain", "basti", "gf-flamebrain", "store");
    flamebrain->energy = {{{4, 360}, 2}, {{224, 352}, 3}};
    add("Vub", 150, 128, "bf", "vub", "gf-crate", "arcade");
    // The fallback chart: a girlfriend-type opponent and no stage of its own.
    add("Tutorial", 100, 64, "bf", "gf", "gf", "")->onlyNormalChart = true;
    return list;
  }();
  return songs;
}

const SongInfo& findSong(const std::string& name) {
  for (const auto& song : songCatalogue()) {
    if (song.name == name) return song;
  }
  throw rt::Error("no song named \"" + name + "\" in the catalogue");
}

}  // namespace assetgen::songs
