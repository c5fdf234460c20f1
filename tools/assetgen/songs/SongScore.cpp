#include "songs/SongScore.h"

#include <algorithm>
#include <map>

#include "music/Melody.h"
#include "synth/Random.h"

namespace assetgen::songs {

namespace {

constexpr int kBarSteps = 16;

Singer ownerOf(int bar) {
  if (bar == 0) return Singer::Opponent;  // the intro: the camera starts on the opponent
  return ((bar - 1) / 2) % 2 == 0 ? Singer::Opponent : Singer::Player;
}

std::vector<int> energyMap(const SongInfo& song, int bars) {
  std::vector<int> energy(static_cast<std::size_t>(bars));
  for (int bar = 0; bar < bars; ++bar) {
    // Verses and choruses of eight bars, a lighter first and last bar.
    int level = ((bar - 1) / 8) % 2 == 0 ? 2 : 3;
    if (bar == 0 || bar >= bars - 2) level = 1;
    for (const auto& span : song.energy) {
      if (span.beats.contains(bar * 4.0)) level = span.energy;
    }
    energy[static_cast<std::size_t>(bar)] = level;
  }
  return energy;
}

music::PhraseStyle styleFor(const SongInfo& song) {
  music::PhraseStyle style;
  // Fast songs get fewer sixteenths, or the hard charts turn into noise.
  style.sixteenths = song.bpm < 130 ? 0.16 : song.bpm < 160 ? 0.09 : 0.03;
  style.eighths = song.bpm < 150 ? 0.55 : 0.45;
  if (song.onlyNormalChart) {  // the tutorial: few, plain notes
    style.sixteenths = 0.0;
    style.eighths = 0.3;
  }
  return style;
}

bool resting(const SongInfo& song, int step) {
  return std::any_of(song.rests.begin(), song.rests.end(), [&](const BeatSpan& span) { return span.contains(step / 4.0); });
}

// The first step at or after `step` where singing must stop.
int restBoundary(const SongInfo& song, int step, int end) {
  for (int s = step; s < end; ++s) {
    if (resting(song, s)) return s;
  }
  return end;
}

}  // namespace

int laneOf(const SungNote& note) { return ((note.degree % 4) + 4) % 4; }

SongScore scoreSong(const SongInfo& song) {
  audio::Random random(song.seed());
  SongScore score;
  // The spell-bound mansion is always in a minor key.
  score.key.minor = song.stage == "mansionevil" || random.chance(0.5);
  score.key.root = 53 + random.below(7);
  const int bars = song.beats / 4;
  score.energy = energyMap(song, bars);
  const auto& choices = music::progressions(score.key.minor);
  const int verse = random.below(static_cast<int>(choices.size()));
  const int chorus = (verse + 1 + random.below(static_cast<int>(choices.size()) - 1)) % static_cast<int>(choices.size());
  score.chords = music::verseAndChorus(choices[static_cast<std::size_t>(verse)], choices[static_cast<std::size_t>(chorus)],
                                       score.energy);
  for (int bar = 0; bar < bars; ++bar) score.sectionOwner.push_back(ownerOf(bar));

  const music::PhraseStyle style = styleFor(song);
  const int lastSungBar = bars - 2;  // two bars of outro: the last note ends well before the music
  const int songSteps = lastSungBar * kBarSteps;
  // A verse and a chorus each have two calls that come back every time, so
  // the tune is recognisable; the answers vary.
  std::map<std::pair<bool, int>, std::vector<music::PhraseNote>> calls;
  std::vector<music::PhraseNote> call;
  int pair = 0;
  for (int bar = 1; bar + 2 <= lastSungBar; bar += 2) {
    const Singer singer = ownerOf(bar);
    std::vector<music::PhraseNote> phrase;
    if (singer == Singer::Opponent) {
      const auto key = std::make_pair(score.energy[static_cast<std::size_t>(bar)] >= 3, pair++ % 2);
      auto found = calls.find(key);
      if (found == calls.end()) found = calls.emplace(key, music::composeCall(random, score.chords, bar, style)).first;
      call = found->second;
      phrase = call;
    } else {
      phrase = music::composeAnswer(random, call, score.chords, bar, style);
    }
    const int phraseStart = bar * kBarSteps;
    for (const auto& note : phrase) {
      const int step = phraseStart + note.step;
      if (step >= songSteps || resting(song, step)) continue;
      const int end = restBoundary(song, step, std::min(step + note.length, songSteps));
      SungNote sung{step, end - step, score.key.note(note.degree) + 12, note.degree, singer, false};
      score.notes.push_back(sung);
      // Now and then the other singer joins a long last note a third below.
      const bool last = &note == &phrase.back();
      if (last && sung.length >= 4 && random.chance(0.5)) {
        SungNote joined = sung;
        joined.degree = note.degree - 2;
        joined.midi = score.key.note(joined.degree) + 12;
        joined.singer = singer == Singer::Opponent ? Singer::Player : Singer::Opponent;
        joined.harmony = true;
        score.notes.push_back(joined);
      }
    }
  }
  return score;
}

}  // namespace assetgen::songs
