/*
 * Composes two-bar phrases by fixing the rhythm first and then walking a pitch through it. Notes
 * on the beat are pulled to tones of the current chord, while those between beats may pass through
 * other degrees. An answer starts as a copy of the call and changes only pitches. Every choice
 * draws from the caller's generator, so the order of the calls shapes the tune.
 */
#include "music/Melody.h"

#include <algorithm>
#include <cstdlib>

namespace assetgen::music {

namespace {

constexpr int kPhraseSteps = 32;

int chordAt(const ChordPlan& chords, int bar, int step) {
  return chordOfBar(chords, bar + step / 16);
}

// The chord tone nearest to `from`, preferring to move.
int nearestChordTone(int from, int chordRoot, const PhraseStyle& style, audio::Random& random) {
  // Stays the result when the style's range holds no tone of the chord.
  int best = from;
  int bestDistance = 100;
  for (int d = style.lowest; d <= style.highest; ++d) {
    if (!inTriad(d, chordRoot)) continue;
    // Distances are doubled so that the random 0 or 1 only decides between equally near tones:
    // from 3 over root 0, both 2 and 4 cost 2 or 3.
    const int distance = std::abs(d - from) * 2 + (d == from ? 1 : 0) + random.below(2);
    if (distance < bestDistance) {
      best = d;
      bestDistance = distance;
    }
  }
  return best;
}

std::vector<int> rhythm(audio::Random& random, const PhraseStyle& style) {
  std::vector<int> onsets;
  for (int step = 0; step < kPhraseSteps - 6; ++step) {
    double chance = 0.0;
    if (step % 4 == 0) {
      chance = 0.85;
    } else if (step % 2 == 0) {
      chance = style.eighths;
    } else {
      chance = style.sixteenths;
    }
    // Step 0 always sounds, so onsets is never empty and back() below is valid.
    if (step == 0 || random.chance(chance)) onsets.push_back(step);
  }
  // The phrase ends on a long note from the start of its last beats.
  if (onsets.back() < 24) onsets.push_back(24);
  return onsets;
}

std::vector<PhraseNote> withLengths(const std::vector<int>& onsets, const std::vector<int>& degrees) {
  std::vector<PhraseNote> notes;
  for (std::size_t i = 0; i < onsets.size(); ++i) {
    // The last note stops at step 30, leaving two steps to breathe: from 24 it lasts 6 steps.
    // Longer gaps are capped at 8.
    const int end = i + 1 < onsets.size() ? onsets[i + 1] : kPhraseSteps - 2;
    notes.push_back({onsets[i], std::max(1, std::min(end - onsets[i], 8)), degrees[i]});
  }
  return notes;
}

}  // namespace

std::vector<PhraseNote> composeCall(audio::Random& random, const ChordPlan& chords, int bar, const PhraseStyle& style) {
  const std::vector<int> onsets = rhythm(random, style);
  std::vector<int> degrees;
  int current = nearestChordTone(2 + random.below(4), chordAt(chords, bar, 0), style, random);
  for (int step : onsets) {
    const int chord = chordAt(chords, bar, step);
    if (step % 4 == 0) {
      current = nearestChordTone(current + random.below(5) - 2, chord, style, random);
    } else {
      const int move = random.chance(0.7) ? (random.chance(0.5) ? 1 : -1) : (random.chance(0.5) ? 2 : -2);
      current = std::clamp(current + move, style.lowest, style.highest);
    }
    degrees.push_back(current);
  }
  // Come home: the long last note lands on a tone of its chord.
  degrees.back() = nearestChordTone(degrees.back(), chordAt(chords, bar, onsets.back()), style, random);
  return withLengths(onsets, degrees);
}

// The call needs at least one note because of back() below; composeCall returns two or more.
std::vector<PhraseNote> composeAnswer(audio::Random& random, const std::vector<PhraseNote>& call,
                                      const ChordPlan& chords, int bar, const PhraseStyle& style) {
  std::vector<PhraseNote> answer = call;
  const int lift = random.below(3) - 1;  // the answer sits a step higher, lower or level
  for (std::size_t i = 0; i < answer.size(); ++i) {
    auto& note = answer[i];
    const int chord = chordAt(chords, bar, note.step);
    int degree = std::clamp(note.degree + lift, style.lowest, style.highest);
    // Echo the first half, then answer with a new turn.
    if (note.step >= 16 && random.chance(0.5)) degree = std::clamp(degree + random.below(5) - 2, style.lowest, style.highest);
    if (note.step % 4 == 0 && !inTriad(degree, chord)) degree = nearestChordTone(degree, chord, style, random);
    note.degree = degree;
  }
  // The last note can start on step 25, off the beat, where the loop does not pull it to the
  // chord.
  answer.back().degree = nearestChordTone(answer.back().degree, chordAt(chords, bar, answer.back().step), style, random);
  return answer;
}

}  // namespace assetgen::music
