/*
 * Turns a Tune into sound by adding one synthesized note or drum hit after another to a single
 * stereo buffer. Bars are worked through in order, and the energy of each bar decides which chord,
 * bass and drum layers it gets; the lead notes and the optional click are then laid over the whole
 * piece. Positions stay in beats until the one mixing helper turns them into frames. Mastering
 * follows once everything is mixed, and the buffer is then moved out, so an arrangement can be
 * rendered only once.
 */
#include "music/Arranger.h"

#include <algorithm>
#include <map>

#include "synth/Drums.h"
#include "synth/Random.h"

namespace assetgen::music {

using audio::Drum;
using audio::StereoBuffer;
using audio::Timbre;

namespace {

// Keeps a reference to the tune, which must outlive the object. The random generator is shared by
// all bars, so the order in which they are rendered is part of the result for a given seed.
class Arrangement {
 public:
  // The buffer gets its full length up front: 8 bars at 120 BPM are 8 * 4 * 0.5 = 16 seconds.
  explicit Arrangement(const Tune& piece)
      : piece_(piece), out_(audio::framesOf(piece.seconds()), piece.loops), random_(piece.seed) {}

  StereoBuffer render() {
    for (int bar = 0; bar < piece_.bars; ++bar) {
      const int energy = piece_.energyOf(bar);
      chords(bar, energy);
      bass(bar, energy);
      drums(bar, energy);
    }
    for (const auto& note : piece_.lead) {
      const Timbre timbre = piece_.kit == Kit::Chip ? Timbre::ChipLead : piece_.leadTimbre;
      // Sounding for 92% of the written length leaves a gap between repeated notes: one beat at
      // 120 BPM lasts 0.46 s of 0.5 s.
      place(note.beat, audio::tone(timbre, note.midi, note.beats * beat() * 0.92), 0.3f, 0.1f);
    }
    if (piece_.clickEveryBeat) {
      const auto click = audio::drumHit(Drum::Click);
      for (int b = 0; b < piece_.bars * 4; ++b) place(b, click, b % 4 == 0 ? 0.75f : 0.55f, 0.0f);
    }
    // Has to follow the last place call, because a sound mixed in later would miss the mastering.
    out_.master(0.85f);
    // A member is not moved implicitly on return, so without std::move the whole buffer would be
    // copied.
    return std::move(out_);
  }

 private:
  double beat() const { return piece_.secondsPerBeat(); }
  bool chip() const { return piece_.kit == Kit::Chip; }

  // Beats count from the start of the piece, not of the bar: at 120 BPM beat 4.5 lands at 2.25 s.
  void place(double beatAt, const std::vector<float>& sound, float gain, float pan) {
    out_.mix(static_cast<long>(audio::framesOf(beatAt * beat())), sound, gain, pan);
  }

  // Renders each drum once and reuses its samples. The returned reference stays valid when other
  // drums are added, since std::map does not move its elements.
  const std::vector<float>& hit(Drum drum) {
    auto found = hits_.find(drum);
    if (found == hits_.end()) found = hits_.emplace(drum, audio::drumHit(drum, piece_.seed)).first;
    return found->second;
  }

  int chordRoot(int bar) const { return chordOfBar(piece_.chords, bar); }

  void chords(int bar, int energy) {
    const int root = chordRoot(bar);
    const double start = bar * 4.0;
    if (chip()) {
      // Chiptunes have no pads: a sixteenth arpeggio over the chord instead.
      for (int step = 0; step < 16; ++step) {
        // Adding 7 degrees in every second group of three lifts it an octave: over root 0 the
        // steps run 0, 2, 4, 7, 9, 11 and start over. The bar stops after 16 steps, so the next
        // one begins on its root again.
        const int degree = triad(root)[static_cast<std::size_t>(step % 3)] + (step % 6 >= 3 ? 7 : 0);
        place(start + step * 0.25, audio::tone(Timbre::ChipLead, piece_.key.note(degree) + 12, beat() * 0.2), 0.07f,
              -0.2f);
      }
      return;
    }
    float pan = -0.35f;
    for (int degree : triad(root)) {
      // Voice every chord inside one octave above the key's root.
      const int voiced = ((degree % 7) + 7) % 7;
      place(start, audio::tone(piece_.chordTimbre, piece_.key.note(voiced) + 12, beat() * 3.9), 0.11f, pan);
      pan += 0.35f;
    }
    if (energy >= 3) {
      for (int step = 0; step < 16; step += 2) {
        const int degree = triad(root)[static_cast<std::size_t>((step / 2) % 3)] + 7;
        place(start + step * 0.25, audio::tone(Timbre::Pluck, piece_.key.note(degree) + 12, beat() * 0.4), 0.09f,
              0.4f);
      }
    }
  }

  void bass(int bar, int energy) {
    if (energy < 1) return;
    // The root is folded into one octave and dropped 12 semitones: degree 5 in minor on 57 gives
    // 65, then 53.
    const int rootNote = piece_.key.note(chordRoot(bar) % 7) - 12;
    const Timbre timbre = chip() ? Timbre::ChipBass : Timbre::Bass;
    const double start = bar * 4.0;
    if (energy == 1) {
      for (int b = 0; b < 4; ++b) place(start + b, audio::tone(timbre, rootNote, beat() * 0.8), 0.5f, 0.0f);
      return;
    }
    if (piece_.groove == 2) {
      // Dotted-eighth pushes: 3 + 3 + 2 sixteenths, twice a bar.
      for (double at : {0.0, 0.75, 1.5, 2.0, 2.75, 3.5}) {
        // The third push of each half bar moves up a fifth, 7 semitones. Comparing doubles with ==
        // works here because 1.5 and 3.5 are exact in binary.
        place(start + at, audio::tone(timbre, rootNote + (at == 1.5 || at == 3.5 ? 7 : 0), beat() * 0.5), 0.45f, 0.0f);
      }
      return;
    }
    // Eighths; the octave jumps on the off-beats of the second half, or of
    // every beat in the off-beat groove.
    for (int e = 0; e < 8; ++e) {
      const bool up = e % 2 == 1 && (e >= 4 || piece_.groove == 1);
      place(start + e * 0.5, audio::tone(timbre, rootNote + (up ? 12 : 0), beat() * 0.4), 0.42f, 0.0f);
    }
  }

  void drums(int bar, int energy) {
    if (energy < 1) return;
    const double start = bar * 4.0;
    const Drum kick = chip() ? Drum::ChipKick : Drum::Kick;
    const Drum snare = chip() ? Drum::ChipSnare : Drum::Snare;
    const Drum hat = chip() ? Drum::ChipHat : Drum::HatClosed;
    for (int b = 0; b < 4; ++b) place(start + b, hit(kick), 0.9f, 0.0f);
    if (energy < 2) return;
    place(start + 1, hit(snare), 0.5f, 0.05f);
    place(start + 3, hit(snare), 0.5f, 0.05f);
    if (!chip()) {
      place(start + 1, hit(Drum::Clap), 0.3f, -0.1f);
      place(start + 3, hit(Drum::Clap), 0.3f, -0.1f);
    }
    // Eighth hats, sixteenths in the loud bars; the off-beat groove keeps
    // only the "and" of each beat until then.
    const bool offBeatOnly = piece_.groove == 1 && energy < 3;
    // In sixteenth steps: the off-beat groove plays 2, 6, 10, 14 at energy 2, the other grooves
    // play every even step, and energy 3 plays all 16.
    const int every = offBeatOnly ? 4 : energy >= 3 ? 1 : 2;
    for (int step = offBeatOnly ? 2 : 0; step < 16; step += every) {
      // Every hat draws from the shared generator, so a change in the number of hats also shifts
      // the accents of later bars.
      const float accent = (step % 4 == 2 ? 0.2f : 0.13f) + static_cast<float>(random_.signedUnit()) * 0.02f;
      place(start + step * 0.25, hit(hat), accent, 0.3f);
    }
    if (energy >= 3 || piece_.groove == 1) {
      if (bar % 4 == 0 && !chip() && energy >= 3) place(start, hit(Drum::Crash), 0.22f, -0.2f);
      if (!chip()) {
        for (int b = 0; b < 4; ++b) place(start + b + 0.5, hit(Drum::HatOpen), 0.1f, 0.35f);
      }
    }
    // A fill into a busier bar and at the end of every eight bars.
    if (piece_.energyOf(bar + 1) > energy || bar % 8 == 7) {
      // The four hits grow from 0.25 to 0.43. Bars below energy 2 have returned by now and get no
      // fill, even before a busier bar.
      for (int step = 12; step < 16; ++step) place(start + step * 0.25, hit(snare), 0.25f + 0.06f * (step - 12), 0.0f);
    }
  }

  const Tune& piece_;
  StereoBuffer out_;
  audio::Random random_;
  std::map<Drum, std::vector<float>> hits_;
};

}  // namespace

StereoBuffer arrange(const Tune& piece) { return Arrangement(piece).render(); }

}  // namespace assetgen::music
