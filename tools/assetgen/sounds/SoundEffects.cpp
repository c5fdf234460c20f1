/*
 * Synthesises the game's short sounds from tones, drum hits and sung syllables, and lists them by
 * output path. The recipes share one shape: make a blank buffer, mix layers into it at times given
 * in seconds, then master the result. Each takes an int so that one function type fits the whole
 * list; some use it to pick a variant, the others leave it unnamed. soundEffects() only pairs
 * paths with recipes and numbers, so listing the sounds renders none of them.
 */
#include "sounds/SoundEffects.h"

#include <array>
#include <cmath>

#include "synth/Drums.h"
#include "synth/Random.h"
#include "synth/Tones.h"
#include "synth/Voice.h"

namespace assetgen::sounds {

namespace {

using audio::StereoBuffer;
using audio::Timbre;

StereoBuffer blank(double seconds) { return StereoBuffer(audio::framesOf(seconds), false); }

// Mastering works on the whole mix, so this has to come after the last mixAt(). The buffer is
// taken by value and the recipes move theirs in.
StereoBuffer finished(StereoBuffer buffer, float peak = 0.8f) {
  buffer.master(peak);
  return buffer;
}

StereoBuffer scrollMenu(int) {
  StereoBuffer out = blank(0.15);
  out.mixAt(0, audio::tone(Timbre::Bell, 88, 0.02), 0.5f);
  out.mixAt(0, audio::drumHit(audio::Drum::Click), 0.3f);
  return finished(std::move(out), 0.6f);
}

StereoBuffer confirmMenu(int) {
  StereoBuffer out = blank(1.0);
  const std::array<int, 4> chime = {72, 76, 79, 84};
  // A rising C major chord with a new note every 70 ms, the last at 0.21 s. The final argument
  // steps through -0.3, -0.1, 0.1 and 0.3, which is even around zero for four notes only; a longer
  // chime needs new numbers.
  for (std::size_t i = 0; i < chime.size(); ++i) {
    out.mixAt(i * 0.07, audio::tone(Timbre::Bell, chime[i], 0.05), 0.5f, -0.3f + 0.2f * static_cast<float>(i));
  }
  return finished(std::move(out));
}

StereoBuffer cancelMenu(int) {
  StereoBuffer out = blank(0.4);
  out.mixAt(0.0, audio::tone(Timbre::ChipLead, 67, 0.08), 0.5f);
  // Seven semitones lower, and started after the first tone's 0.08 s hold, so the two are heard as
  // a step down.
  out.mixAt(0.1, audio::tone(Timbre::ChipLead, 60, 0.15), 0.5f);
  return finished(std::move(out), 0.6f);
}

// Countdown: variant 0..3 is "three", "two", "one", "go"; the style is
// chosen by the caller's recipe below.
enum class CountStyle { Normal, Evil, Pixel };

// The tick indexes both tables without a check, so it must stay within 0..3.
StereoBuffer countdown(int tick, CountStyle style) {
  StereoBuffer out = blank(0.45);
  static constexpr std::array<const char*, 4> words = {"ti", "tu", "wa", "ko"};
  static constexpr std::array<int, 4> pitches = {67, 69, 71, 74};
  // The evil count sits a fifth lower throughout: "three" moves from 67 to 60 and "go" from 74 to
  // 67.
  const int note = pitches[static_cast<std::size_t>(tick)] - (style == CountStyle::Evil ? 7 : 0);
  const double held = tick == 3 ? 0.3 : 0.2;
  if (style == CountStyle::Pixel) {
    out.mixAt(0, audio::tone(Timbre::ChipLead, note + 12, held), 0.6f);
    // "Go" adds a fifth on top of the chip tone: 93 over 86. The pixel style then returns early
    // and gets no voice or bell.
    if (tick == 3) out.mixAt(0, audio::tone(Timbre::ChipLead, note + 19, held), 0.4f);
    return finished(std::move(out), 0.7f);
  }
  audio::Singer voice{audio::Wave::Saw, style == CountStyle::Evil ? 0.9 : 1.15, 0.1, 0.05};
  out.mixAt(0, audio::sing(voice, audio::syllable(words[static_cast<std::size_t>(tick)]), note, note, held), 0.8f);
  out.mixAt(0, audio::tone(Timbre::Bell, note + 12, 0.05), 0.25f);
  // Eleven semitones under the sung note, one short of an octave, so the bass grates against the
  // voice: 49 under 60 on "three".
  if (style == CountStyle::Evil) out.mixAt(0, audio::tone(Timbre::Bass, note - 11, held), 0.3f);
  return finished(std::move(out), 0.75f);
}

StereoBuffer countNormal(int tick) { return countdown(tick, CountStyle::Normal); }
StereoBuffer countEvil(int tick) { return countdown(tick, CountStyle::Evil); }
StereoBuffer countPixel(int tick) { return countdown(tick, CountStyle::Pixel); }

StereoBuffer missNote(int variant) {
  // A detuned "bwomp" that falls away: three pitches so repeats differ.
  StereoBuffer out = blank(0.3);
  // Variants 0, 1 and 2 start at 55, 57 and 59. The second tone lies 5.5 semitones lower, between
  // two keys of the scale, and enters at 0.06 s while the first still sounds; that overlap makes
  // the fall.
  const double start = 55.0 + variant * 2.0;
  std::vector<float> sound = audio::tone(Timbre::Bass, start, 0.2);
  std::vector<float> lower = audio::tone(Timbre::Bass, start - 5.5, 0.15);
  out.mixAt(0, sound, 0.5f);
  out.mixAt(0.06, lower, 0.5f);
  return finished(std::move(out), 0.7f);
}

StereoBuffer catchSound(int) {
  StereoBuffer out = blank(0.6);
  out.mixAt(0, audio::drumHit(audio::Drum::Clap, 3), 0.6f);
  out.mixAt(0.01, audio::tone(Timbre::Bell, 93, 0.05), 0.3f, 0.2f);
  out.mixAt(0.01, audio::tone(Timbre::Bell, 98, 0.05), 0.2f, -0.2f);
  return finished(std::move(out));
}

StereoBuffer message(int) {
  StereoBuffer out = blank(0.6);
  out.mixAt(0.0, audio::tone(Timbre::Bell, 81, 0.05), 0.5f);
  out.mixAt(0.12, audio::tone(Timbre::Bell, 88, 0.1), 0.5f);
  return finished(std::move(out), 0.7f);
}

StereoBuffer vubBlip(int) {
  StereoBuffer out = blank(1.5);
  const audio::Singer low{audio::Wave::Square, 0.8, 0.4, 0.03};
  out.mixAt(0.0, audio::sing(low, audio::syllable("vu"), 50, 45, 0.45), 0.8f);
  out.mixAt(0.55, audio::sing(low, audio::syllable("bu"), 48, 52, 0.6), 0.8f);
  out.mixAt(0.0, audio::tone(Timbre::ChipBass, 33, 1.1), 0.3f);
  return finished(std::move(out));
}

StereoBuffer lossSound(int evil) {
  StereoBuffer out = blank(1.5);
  const int root = evil != 0 ? 50 : 57;
  // Four falling notes, the last pulled down one more semitone: 57, 55, 53, 50, or 50, 48, 46, 43
  // for the evil variant. The last ends its hold at 0.69 s, just before the closing chord at 0.72
  // s.
  for (int i = 0; i < 4; ++i) out.mixAt(i * 0.18, audio::tone(Timbre::Lead, root - i * 2 - (i == 3 ? 1 : 0), 0.15), 0.35f);
  out.mixAt(0.72, audio::tone(Timbre::Pad, root - 12, 0.5), 0.4f);
  out.mixAt(0.72, audio::drumHit(audio::Drum::Crash, 2), 0.25f);
  if (evil != 0) out.mixAt(0.72, audio::tone(Timbre::Bass, root - 23, 0.5), 0.4f);
  return finished(std::move(out));
}

// The opponent's voice lines on the game-over screen: a few spoken
// syllables with the pitch falling through each phrase, different per line.
StereoBuffer deathLine(int index) {
  // Seeding from the index alone gives each line its own sequence, whatever order the lines are
  // rendered in. The draws below share that sequence, so adding, removing or reordering one
  // changes the existing lines.
  audio::Random random(static_cast<std::uint64_t>(index) * 104729u + 17u);
  static constexpr std::array<const char*, 12> syllables = {"ha", "mo", "ne", "ti", "so", "ka",
                                                            "lu", "pi", "da", "me", "ro", "ya"};
  const audio::Singer voice{audio::Wave::Saw, 1.15, 0.05, 0.08};
  struct Spoken {
    double at, held, from, to;
    const char* text;
  };
  std::vector<Spoken> line;
  double at = 0.05;
  double pitch = 66.0 + random.below(6);
  const int count = 3 + random.below(5);  // at most seven syllables: under 3 s
  for (int i = 0; i < count; ++i) {
    // Each syllable ends 0.5 to 2 semitones below its start, and the next begins there. When the
    // index divides by three, the last one gains 5 and so rises by 3 to 4.5 instead.
    const double held = 0.12 + random.unit() * 0.12;
    // Some lines end on a rising question.
    const double next = pitch - 0.5 - random.unit() * 1.5 + (i == count - 1 && index % 3 == 0 ? 5.0 : 0.0);
    line.push_back({at, held, pitch, next, syllables[static_cast<std::size_t>(random.below(12))]});
    at += held + 0.05 + random.unit() * 0.08;
    pitch = next;
  }
  // The length is known only once all syllables are placed, which is why they are collected first
  // and sung in a second pass. At the longest this is about 2.7 s.
  StereoBuffer out = blank(line.back().at + line.back().held + 0.15);
  for (const auto& s : line) out.mixAt(s.at, audio::sing(voice, audio::syllable(s.text), s.from, s.to, s.held), 0.8f);
  return finished(std::move(out));
}

StereoBuffer victorySting(int) {
  // A sliding "boing" and a cymbal: the results are about to be read out.
  StereoBuffer out = blank(0.9);
  const audio::Singer voice{audio::Wave::Square, 1.0, 0.6, 0.0};
  out.mixAt(0, audio::sing(voice, audio::syllable("bo"), 48, 67, 0.4), 0.6f);
  out.mixAt(0.3, audio::drumHit(audio::Drum::Crash, 5), 0.3f);
  return finished(std::move(out));
}

StereoBuffer pixelText(int) {
  StereoBuffer out = blank(0.05);
  out.mixAt(0, audio::tone(Timbre::ChipLead, 81, 0.02), 0.5f);
  return finished(std::move(out), 0.5f);
}

StereoBuffer clickText(int) {
  StereoBuffer out = blank(0.12);
  out.mixAt(0, audio::drumHit(audio::Drum::Click, 4), 0.6f);
  out.mixAt(0, audio::tone(Timbre::Pluck, 76, 0.03), 0.3f);
  return finished(std::move(out), 0.6f);
}

StereoBuffer splash(int) {
  StereoBuffer out = blank(1.8);
  out.mixAt(0, audio::drumHit(audio::Drum::Crash, 9), 0.3f);
  for (int note : {60, 67, 72, 76}) out.mixAt(0.02, audio::tone(Timbre::Bell, note, 0.4), 0.25f);
  out.mixAt(0.0, audio::tone(Timbre::Pad, 48, 1.0), 0.3f);
  return finished(std::move(out));
}

StereoBuffer announcer(int) {
  // The game's name, spoken: "kwor-vel".
  StereoBuffer out = blank(1.5);
  const audio::Singer voice{audio::Wave::Saw, 0.95, 0.05, 0.06};
  out.mixAt(0.05, audio::sing(voice, audio::syllable("ku"), 58, 60, 0.08), 0.8f);
  // Begins at 0.13 s, exactly where "ku" ends (0.05 + 0.08), and on the same pitch, so the two run
  // together as one syllable. "ve" and "lu" meet the same way at 0.85 s; changing a held time
  // means moving the syllable after it.
  out.mixAt(0.13, audio::sing(voice, audio::syllable("o"), 60, 62, 0.35), 0.8f);
  out.mixAt(0.55, audio::sing(voice, audio::syllable("ve"), 62, 57, 0.3), 0.8f);
  out.mixAt(0.85, audio::sing(voice, audio::syllable("lu"), 57, 55, 0.25), 0.6f);
  out.mixAt(0.05, audio::tone(Timbre::Bell, 84, 0.1), 0.15f);
  return finished(std::move(out));
}

StereoBuffer what(int) {
  StereoBuffer out = blank(0.7);
  const audio::Singer voice{audio::Wave::Saw, 1.2, 0.0, 0.05};
  out.mixAt(0.02, audio::sing(voice, audio::syllable("hua"), 62, 70, 0.35), 0.8f);
  // The syllable ends at 0.37 s, and the short hat follows it like a closing consonant.
  out.mixAt(0.42, audio::drumHit(audio::Drum::HatClosed, 7), 0.4f);
  return finished(std::move(out));
}

StereoBuffer locked(int) {
  StereoBuffer out = blank(0.6);
  out.mixAt(0, audio::drumHit(audio::Drum::Kick, 1), 0.5f);
  out.mixAt(0, audio::tone(Timbre::ChipLead, 46, 0.12), 0.4f);
  out.mixAt(0.15, audio::tone(Timbre::ChipLead, 45, 0.2), 0.4f);
  return finished(std::move(out), 0.7f);
}

StereoBuffer tick(int) {
  StereoBuffer out = blank(0.04);
  out.mixAt(0, audio::drumHit(audio::Drum::Click, 6), 0.7f);
  return finished(std::move(out), 0.6f);
}

}  // namespace

std::vector<SoundEffect> soundEffects() {
  const std::string dir = "assets/sounds/";
  // Entries without a third value belong to recipes that ignore their int. The loss sound reads
  // it: 0 is the normal version, 1 the evil one.
  std::vector<SoundEffect> list = {
      {dir + "scrollMenu.ogg", scrollMenu},     {dir + "confirmMenu.ogg", confirmMenu},
      {dir + "cancelMenu.ogg", cancelMenu},     {dir + "catch.ogg", catchSound},
      {dir + "message.ogg", message},           {dir + "im_vub2.ogg", vubBlip},
      {dir + "xkq_loss_sfx.ogg", lossSound, 0}, {dir + "xkq_loss_sfx-evil.ogg", lossSound, 1},
      {dir + "shit.ogg", victorySting},         {dir + "pixelText.ogg", pixelText},
      {dir + "clickText.ogg", clickText},       {dir + "splashSound.ogg", splash},
      {dir + "quorvel.ogg", announcer},         {dir + "what2.ogg", what},
      {dir + "bastiLock.ogg", locked},          {dir + "tick.ogg", tick},
  };
  const std::array<const char*, 4> counts = {"intro3", "intro2", "intro1", "introGo"};
  // The names run in counting order, so "intro3" is tick 0 and "introGo" tick 3. Inside this loop
  // "tick" means the number and hides the recipe of that name.
  for (int tick = 0; tick < 4; ++tick) {
    const std::string name = counts[static_cast<std::size_t>(tick)];
    list.push_back({dir + name + ".ogg", countNormal, tick});
    list.push_back({dir + name + "-evil.ogg", countEvil, tick});
    list.push_back({dir + name + "-pixel.ogg", countPixel, tick});
  }
  // File numbers start at 1 but variants at 0, so missnote1 gets variant 0.
  for (int i = 1; i <= 3; ++i) list.push_back({dir + "missnote" + std::to_string(i) + ".ogg", missNote, i - 1});
  // Here the file number is passed unchanged, as it is only a seed and the test for a rising end:
  // emmi3, emmi6 and so on up to emmi21 end as questions.
  for (int i = 1; i <= 21; ++i) list.push_back({dir + "death/emmi" + std::to_string(i) + ".ogg", deathLine, i});
  return list;
}

}  // namespace assetgen::sounds
