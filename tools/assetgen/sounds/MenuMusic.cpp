#include "sounds/MenuMusic.h"

#include "music/Arranger.h"
#include "music/Melody.h"
#include "synth/Drums.h"
#include "synth/Random.h"
#include "synth/Tones.h"
#include "synth/Voice.h"

namespace assetgen::sounds {

namespace {

using audio::StereoBuffer;
using music::Tune;

// A lead line over the whole piece, in two-bar calls and answers.
std::vector<music::LeadNote> leadLine(const Tune& piece, int firstBar, int endBar) {
  audio::Random random(piece.seed * 31 + 7);
  music::PhraseStyle style;
  style.sixteenths = 0.05;
  std::vector<music::LeadNote> lead;
  std::vector<music::PhraseNote> call;
  for (int bar = firstBar; bar + 2 <= endBar; bar += 2) {
    const bool answering = ((bar - firstBar) / 2) % 2 == 1;
    const auto phrase = answering ? music::composeAnswer(random, call, piece.chords, bar, style)
                                  : music::composeCall(random, piece.chords, bar, style);
    if (!answering) call = phrase;
    for (const auto& note : phrase) {
      lead.push_back({bar * 4.0 + note.step / 4.0, note.length / 4.0, piece.key.note(note.degree) + 12});
    }
  }
  return lead;
}

Tune piece(double bpm, int bars, int root, bool minor, music::ChordPlan chords, std::uint64_t seed) {
  Tune p;
  p.bpm = bpm;
  p.bars = bars;
  p.key = {root, minor};
  p.chords = std::move(chords);
  p.seed = seed;
  p.energy.assign(static_cast<std::size_t>(bars), 2);
  return p;
}

// 109 BPM, 32 bars: the title's logo and dancer step on these beats.
StereoBuffer popMenu() {
  Tune p = piece(109, 32, 55, false, {0, 4, 5, 3}, 11);
  for (int bar = 0; bar < 32; ++bar) p.energy[static_cast<std::size_t>(bar)] = bar < 4 ? 1 : (bar / 8) % 2 == 0 ? 2 : 3;
  p.loops = true;
  p.lead = leadLine(p, 4, 32);
  return music::arrange(p);
}

// The pause and dialogue loop: soft keys and a light beat.
StereoBuffer brunch() {
  Tune p = piece(96, 24, 53, false, {0, 5, 3, 4}, 12);
  p.energy.assign(24, 1);
  p.chordTimbre = audio::Timbre::Organ;
  p.leadTimbre = audio::Timbre::Bell;
  p.loops = true;
  p.lead = leadLine(p, 0, 24);
  return music::arrange(p);
}

// 100 BPM, 8 bars: the game-over screen follows this track's beats.
StereoBuffer gameOverLoop(int root, audio::Timbre chords, std::uint64_t seed) {
  Tune p = piece(100, 8, root, true, {0, 5, 3, 4}, seed);
  p.energy.assign(8, 1);
  p.chordTimbre = chords;
  p.loops = true;
  p.lead = leadLine(p, 0, 8);
  return music::arrange(p);
}
StereoBuffer gameOver() { return gameOverLoop(57, audio::Timbre::Pad, 13); }
StereoBuffer gameOverEvil() { return gameOverLoop(50, audio::Timbre::Organ, 14); }

// The retry sting: a rising major chord that rings out over the fade.
StereoBuffer retrySting(int root) {
  StereoBuffer out(audio::framesOf(2.5), false);
  for (int i = 0; i < 4; ++i) {
    const int note = root + std::array<int, 4>{0, 4, 7, 12}[static_cast<std::size_t>(i)];
    out.mixAt(i * 0.06, audio::tone(audio::Timbre::Bell, note + 12, 0.6), 0.35f);
    out.mixAt(0.0, audio::tone(audio::Timbre::Pad, note, 1.6), 0.2f);
  }
  out.mixAt(0, audio::drumHit(audio::Drum::Crash, 21), 0.3f);
  out.master(0.8f);
  return out;
}
StereoBuffer gameOverEnd() { return retrySting(57); }
StereoBuffer gameOverEndEvil() { return retrySting(50); }

StereoBuffer configurator() {
  Tune p = piece(120, 30, 52, true, {0, 3, 6, 2}, 15);
  for (int bar = 0; bar < 30; ++bar) p.energy[static_cast<std::size_t>(bar)] = (bar / 6) % 2 == 0 ? 2 : 1;
  p.loops = true;
  p.lead = leadLine(p, 2, 30);
  return music::arrange(p);
}

// Exactly 100 BPM from the first sample, with a click on every 600 ms
// beat: the calibration measures taps against it. 20 bars = 48 s.
StereoBuffer calibration(music::Kit kit, std::uint64_t seed) {
  Tune p = piece(100, 20, 57, false, {0, 3, 4, 0}, seed);
  p.energy.assign(20, 1);
  p.kit = kit;
  p.clickEveryBeat = true;
  return music::arrange(p);
}
StereoBuffer offsetSong() { return calibration(music::Kit::Studio, 16); }
StereoBuffer offsetSongPixel() { return calibration(music::Kit::Chip, 17); }

// The opponent's laugh: "ha" after "ha", climbing then falling away.
StereoBuffer laugh() {
  StereoBuffer out(audio::framesOf(2.0), false);
  const audio::Singer voice{audio::Wave::Saw, 1.1, 0.0, 0.12};
  for (int i = 0; i < 8; ++i) {
    const double pitch = 70.0 + (i < 3 ? i * 1.5 : 4.5 - (i - 3) * 1.2);
    out.mixAt(0.05 + i * 0.21, audio::sing(voice, audio::syllable("ha"), pitch + 1, pitch - 1, 0.11), 0.8f);
  }
  out.master(0.8f);
  return out;
}

}  // namespace

std::vector<MusicTrack> menuMusic() {
  const std::string dir = "assets/music/";
  return {
      {dir + "popMenu.ogg", popMenu},
      {dir + "brunch.ogg", brunch},
      {dir + "gameOver.ogg", gameOver},
      {dir + "gameOver-evil.ogg", gameOverEvil},
      {dir + "gameOverEnd.ogg", gameOverEnd},
      {dir + "gameOverEnd-evil.ogg", gameOverEndEvil},
      {dir + "configurator.ogg", configurator},
      {dir + "offsetSong.ogg", offsetSong},
      {dir + "offsetSong-pixel.ogg", offsetSongPixel},
      {dir + "EmmiLaugh.ogg", laugh},
  };
}

}  // namespace assetgen::sounds
