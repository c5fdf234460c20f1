/*
 * Turns a song's score into chart JSON for one difficulty. An empty section is laid down for every
 * bar first; the notes the difficulty keeps are then dropped into the section of the bar they
 * start in. Lanes are relative to the section's owner, so the same sung lane is written
 * differently depending on whose bar it falls in.
 */
#include "songs/Chart.h"

#include <nlohmann/json.hpp>

namespace assetgen::songs {

namespace {

constexpr int kBarSteps = 16;

double speedOf(Difficulty difficulty) {
  switch (difficulty) {
    case Difficulty::Easy: return 1.6;
    case Difficulty::Normal: return 2.0;
    case Difficulty::Hard: return 2.4;
    case Difficulty::Data: return 2.8;
  }
  return 2.0;
}

}  // namespace

std::string suffixOf(Difficulty difficulty) {
  switch (difficulty) {
    case Difficulty::Easy: return "-easy";
    case Difficulty::Normal: return "";
    case Difficulty::Hard: return "-hard";
    case Difficulty::Data: return "-data";
  }
  return "";
}

std::vector<Difficulty> difficultiesOf(const SongInfo& song) {
  if (song.onlyNormalChart) return {Difficulty::Normal};
  std::vector<Difficulty> list = {Difficulty::Easy, Difficulty::Normal, Difficulty::Hard};
  if (song.dataChart) list.push_back(Difficulty::Data);
  return list;
}

bool chartKeeps(const SungNote& note, Difficulty difficulty) {
  switch (difficulty) {
    // An off-beat note at step 6 stays if it lasts 4 steps and goes if it lasts 2; harmonies go
    // regardless of length.
    case Difficulty::Easy: return !note.harmony && (note.step % 4 == 0 || note.length >= 4);
    case Difficulty::Normal: return note.step % 2 == 0 || note.length >= 4;
    case Difficulty::Hard:
    case Difficulty::Data: return true;
  }
  return true;
}

std::string chartText(const SongInfo& song, const SongScore& score, Difficulty difficulty) {
  // A step is a sixteenth note: 125 ms at 120 BPM.
  const double stepMs = 60000.0 / song.bpm / 4.0;
  nlohmann::ordered_json sections = nlohmann::ordered_json::array();
  for (std::size_t bar = 0; bar < score.sectionOwner.size(); ++bar) {
    sections.push_back({{"lengthInSteps", kBarSteps},
                        {"mustHitSection", score.sectionOwner[bar] == Singer::Player},
                        {"typeOfSection", 0},
                        {"bpm", song.bpm},
                        {"changeBPM", false},
                        {"altAnim", false},
                        {"sectionNotes", nlohmann::ordered_json::array()}});
  }
  for (const auto& note : score.notes) {
    if (!chartKeeps(note, difficulty)) continue;
    // The bar must exist in sectionOwner, as the lookups below do not check the index. A note sung
    // across a bar line belongs to the bar it starts in.
    const auto bar = static_cast<std::size_t>(note.step / kBarSteps);
    // Lanes 0-3 are the section owner's, 4-7 the other singer's.
    const int lane = laneOf(note) + (note.singer == score.sectionOwner[bar] ? 0 : 4);
    // Notes of a dotted quarter or longer are held, letting go a step
    // before the next one starts; shorter ones are taps.
    const double sustain = note.length >= 6 ? (note.length - 1) * stepMs : 0.0;
    // At 125 ms a step, a note of 8 steps is held for 875 ms. One of 4 steps counts as long in
    // chartKeeps but is still written as a tap.
    sections[bar]["sectionNotes"].push_back({note.step * stepMs, lane, sustain});
  }
  // ordered_json writes the keys in the order given here, where the plain json type would sort
  // them.
  nlohmann::ordered_json chart = {{"song", song.name},      {"bpm", song.bpm},
                                  {"speed", speedOf(difficulty)}, {"needsVoices", true},
                                  {"player1", song.player1}, {"player2", song.player2},
                                  {"gf", song.gf},          {"stage", song.stage},
                                  {"validScore", true},     {"notes", sections}};
  return nlohmann::ordered_json{{"song", chart}}.dump();
}

}  // namespace assetgen::songs
