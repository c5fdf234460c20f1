#include "songs/SongAudio.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "music/Arranger.h"
#include "synth/Mastering.h"
#include "synth/Random.h"
#include "synth/Voice.h"

namespace assetgen::songs {

namespace {

// The opponents sing words; the player answers in beeps and bops.
constexpr std::array<const char*, 8> kOpponentSyllables = {"la", "da", "na", "lo", "ya", "mi", "du", "ne"};
constexpr std::array<const char*, 6> kPlayerSyllables = {"bi", "bo", "ba", "be", "do", "pa"};

audio::Singer singerFor(Singer singer) {
  if (singer == Singer::Player) return {audio::Wave::Pulse25, 1.3, 0.12, 0.02};
  return {audio::Wave::Saw, 1.12, 0.3, 0.04};
}

audio::StereoBuffer renderInstrumental(const SongInfo& song, const SongScore& score) {
  music::Tune piece;
  piece.bpm = song.bpm;
  piece.bars = song.beats / 4;
  piece.key = score.key;
  piece.chords = score.chords;
  piece.energy = score.energy;
  piece.seed = song.seed();
  piece.groove = static_cast<int>(song.seed() % 3);
  // The arcade plays chiptunes; the spell-bound mansion has an organ.
  if (song.stage == "arcade") piece.kit = music::Kit::Chip;
  if (song.stage == "mansionevil") piece.chordTimbre = audio::Timbre::Organ;
  return music::arrange(piece);
}

audio::StereoBuffer renderVoices(const SongInfo& song, const SongScore& score) {
  audio::StereoBuffer out(audio::framesOf(song.seconds()), false);
  audio::Random random(song.seed() ^ 0xA5A5A5A5ull);
  const double stepSeconds = 60.0 / song.bpm / 4.0;
  std::array<const SungNote*, 2> previous = {nullptr, nullptr};
  for (const auto& note : score.notes) {
    const auto who = static_cast<std::size_t>(note.singer);
    const double length = note.length * stepSeconds;
    // A little air before the next note, so every note starts audibly.
    const double held = length - std::min(0.07, length * 0.4);
    // Slide up or down from the note before when the singer is still on it.
    const SungNote* before = note.harmony ? nullptr : previous[who];
    const bool legato = before != nullptr && before->step + before->length == note.step;
    const double from = legato ? before->midi : note.midi;
    const char* text = note.singer == Singer::Player
                           ? kPlayerSyllables[static_cast<std::size_t>(random.below(static_cast<int>(kPlayerSyllables.size())))]
                           : kOpponentSyllables[static_cast<std::size_t>(random.below(static_cast<int>(kOpponentSyllables.size())))];
    auto sung = audio::sing(singerFor(note.singer), audio::syllable(text), from, note.midi, held);
    // Formants favour some pitches; even the notes out so no phrase drops away.
    double energy = 0.0;
    for (float s : sung) energy += static_cast<double>(s) * s;
    const double level = std::sqrt(energy / static_cast<double>(std::max<std::size_t>(1, sung.size())));
    if (level > 0.0) {
      for (auto& s : sung) s = static_cast<float>(s * (0.2 / level));
    }
    const float pan = note.singer == Singer::Player ? 0.25f : -0.25f;
    out.mix(static_cast<long>(audio::framesOf(note.step * stepSeconds)), sung, note.harmony ? 0.55f : 0.9f, pan);
    if (!note.harmony) previous[who] = &note;
  }
  // A little under the band's peak: the singers lead without drowning it.
  out.master(0.7f);
  return out;
}

}  // namespace

SongTracks renderTracks(const SongInfo& song, const SongScore& score) {
  SongTracks tracks{renderInstrumental(song, score), renderVoices(song, score)};
  audio::masterTogether(tracks.instrumental, tracks.voices, kTracksPeak);
  return tracks;
}

}  // namespace assetgen::songs
