// The generated audio decodes as 44.1 kHz stereo Ogg Vorbis, has the tempo
// and length the game's clocks assume, the songs' voices sing the charts'
// notes, and a song's two tracks played together do not clip.
#include <gtest/gtest.h>

#include <cmath>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "ExpectedSongs.h"
#include "TreeFiles.h"
#include "synth/Loudness.h"
#include "synth/Mastering.h"
#include "synth/VorbisReader.h"

using assetgen::audio::decodeVorbis;
using assetgen::audio::StereoBuffer;
using assetgen::test::expectedSongs;

namespace {

StereoBuffer decoded(const std::string& path) {
  const auto file = decodeVorbis(path);
  EXPECT_EQ(file.rate, 44100) << path;
  EXPECT_EQ(file.channels, 2) << path;
  return file.samples;
}

// How much louder the music is just after its beats than between them: a
// band with a steady beat at this tempo scores well above 1; the wrong
// tempo drifts through the beats and scores about 1.
double beatContrast(const StereoBuffer& track, double bpm) {
  const double beat = 60.0 / bpm;
  double on = 0.0, off = 0.0;
  for (double t = 0.0; t + beat < track.seconds(); t += beat) {
    on += assetgen::audio::rms(track, t, t + 0.06);
    off += assetgen::audio::rms(track, t + beat * 0.6, t + beat * 0.6 + 0.06);
  }
  return on / off;
}

struct ChartNote {
  double ms;
  int lane;
  double sustain;
};

std::vector<ChartNote> notesOf(const std::string& chartPath) {
  const auto json = nlohmann::json::parse(assetgen::test::readFile(chartPath));
  std::vector<ChartNote> notes;
  for (const auto& section : json["song"]["notes"]) {
    for (const auto& note : section["sectionNotes"]) notes.push_back({note[0], note[1], note[2]});
  }
  return notes;
}

}  // namespace

TEST(SongAudio, TracksAreEquallyLongAtTheSongsTempoWithBeatZeroAtTheStart) {
  for (const auto& song : expectedSongs()) {
    SCOPED_TRACE(song.name);
    const auto inst = decoded("assets/music/" + song.name + "_Inst.ogg");
    const auto voices = decoded("assets/music/" + song.name + "_Voices.ogg");
    EXPECT_EQ(inst.frames(), voices.frames());
    EXPECT_NEAR(inst.seconds(), song.beats * 60.0 / song.bpm, 1.0 / 44100);
    EXPECT_GE(inst.seconds(), song.minBeats * 60.0 / song.bpm);
    EXPECT_GT(beatContrast(inst, song.bpm), 1.5);
    // The first beat sounds at the first sample, with no lead-in silence.
    EXPECT_GT(assetgen::audio::rms(inst, 0.0, 0.05), 0.05);
  }
}

TEST(SongAudio, BandAndSingersTogetherPeakAtMinusOneDecibelAtMost) {
  // The game adds the two tracks; decoded, as the game hears them, their
  // sum stays clear of full scale even where the encoder overshoots.
  const double minusOneDecibel = std::pow(10.0, -1.0 / 20.0);
  for (const auto& song : expectedSongs()) {
    SCOPED_TRACE(song.name);
    const auto inst = decoded("assets/music/" + song.name + "_Inst.ogg");
    const auto voices = decoded("assets/music/" + song.name + "_Voices.ogg");
    EXPECT_LE(assetgen::audio::peakOfSum(inst, voices), minusOneDecibel);
  }
}

TEST(SongAudio, EveryChartNoteIsWhereTheVoicesStartANote) {
  for (const auto& song : expectedSongs()) {
    SCOPED_TRACE(song.name);
    const auto voices = decoded("assets/music/" + song.name + "_Voices.ogg");
    const std::string hardest = song.suffixes.size() > 1 ? "-hard" : "";
    const auto notes = notesOf("assets/data/" + song.folder + "/" + song.folder + hardest + ".json");
    ASSERT_FALSE(notes.empty());
    std::size_t sung = 0;
    for (const auto& note : notes) sung += assetgen::audio::startsAt(voices, note.ms / 1000.0) ? 1 : 0;
    // A note squeezed right behind another can blur into it; nearly all must stand out.
    EXPECT_GE(static_cast<double>(sung), 0.9 * static_cast<double>(notes.size()));
    // Nobody sings in the last bar: the chart's notes end before the music does.
    const double bar = 4 * 60.0 / song.bpm;
    EXPECT_LT(assetgen::audio::rms(voices, voices.seconds() - bar, voices.seconds()), 0.001);
  }
}

TEST(MenuMusic, TempoBoundTracksKeepTheirBeats) {
  struct Case {
    const char* path;
    double bpm;
    double minSeconds;
    double maxSeconds;
  };
  const std::vector<Case> cases = {
      {"assets/music/popMenu.ogg", 109, 30.0, 600.0},
      {"assets/music/gameOver.ogg", 100, 4.8, 600.0},
      {"assets/music/gameOver-evil.ogg", 100, 4.8, 600.0},
      {"assets/music/offsetSong.ogg", 100, 45.6, 600.0},
      {"assets/music/offsetSong-pixel.ogg", 100, 45.6, 600.0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    const auto track = decoded(c.path);
    EXPECT_GE(track.seconds(), c.minSeconds);
    EXPECT_LE(track.seconds(), c.maxSeconds);
    // Looping at a bar line keeps the beat across the loop.
    const double bars = track.seconds() / (4 * 60.0 / c.bpm);
    EXPECT_NEAR(bars, std::round(bars), 1e-4);
    EXPECT_GT(beatContrast(track, c.bpm), 1.5);
  }
}

TEST(MenuMusic, LoopsJoinWithoutAClick) {
  for (const char* path : {"assets/music/popMenu.ogg", "assets/music/brunch.ogg", "assets/music/gameOver.ogg",
                           "assets/music/gameOver-evil.ogg", "assets/music/configurator.ogg"}) {
    const auto track = decoded(path);
    for (const auto* channel : {&track.left(), &track.right()}) {
      double total = 0.0;
      for (std::size_t i = 1; i < channel->size(); ++i) total += std::fabs((*channel)[i] - (*channel)[i - 1]);
      const double typicalStep = total / static_cast<double>(channel->size() - 1);
      // From the last sample back to the first is a step like any other.
      EXPECT_LT(std::fabs(channel->back() - channel->front()), 5 * typicalStep) << path;
    }
  }
}

TEST(MenuMusic, CalibrationClicksOnEvery600msBeatThroughTheTapWindow) {
  for (const char* path : {"assets/music/offsetSong.ogg", "assets/music/offsetSong-pixel.ogg"}) {
    const auto track = decoded(path);
    for (int beat = 1; beat * 0.6 <= 45.6; ++beat) {
      EXPECT_TRUE(assetgen::audio::startsAt(track, beat * 0.6)) << path << " beat " << beat;
    }
  }
}

TEST(SoundEffects, LengthsFitHowTheGamePlaysThem) {
  struct Case {
    std::string path;
    double maxSeconds;
  };
  std::vector<Case> cases = {
      {"assets/sounds/pixelText.ogg", 0.08},  // one per typed character, 0.04 s apart
      {"assets/sounds/tick.ogg", 0.05},
      {"assets/sounds/scrollMenu.ogg", 0.3},
      {"assets/music/gameOverEnd.ogg", 3.0},
      {"assets/music/gameOverEnd-evil.ogg", 3.0},
  };
  for (const char* count : {"intro3", "intro2", "intro1", "introGo"}) {
    for (const char* style : {"", "-evil", "-pixel"}) {
      cases.push_back({std::string("assets/sounds/") + count + style + ".ogg", 0.5});  // a beat at 180 BPM is 0.33 s
    }
  }
  for (int i = 1; i <= 21; ++i) cases.push_back({"assets/sounds/death/emmi" + std::to_string(i) + ".ogg", 3.0});
  for (const auto& c : cases) {
    const auto sound = decoded(c.path);
    EXPECT_LE(sound.seconds(), c.maxSeconds) << c.path;
    EXPECT_GT(assetgen::audio::rms(sound, 0.0, sound.seconds()), 0.02) << c.path << " is silent";
  }
}

TEST(SoundEffects, DeathLinesAreDifferentFromEachOther) {
  const auto first = decoded("assets/sounds/death/emmi1.ogg");
  for (int i = 2; i <= 21; ++i) {
    const auto other = decoded("assets/sounds/death/emmi" + std::to_string(i) + ".ogg");
    EXPECT_TRUE(other.frames() != first.frames() || other.left() != first.left()) << "emmi" << i;
  }
}
