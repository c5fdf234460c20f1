#pragma once
// A singing and speaking voice: a buzzing source shaped by three formant
// filters into vowels, with a consonant at the start of each syllable.
// The two singers of a song, the countdown, the announcer and the laugh all
// come from here.
#include <string_view>
#include <vector>

#include "synth/Oscillator.h"

namespace assetgen::audio {

enum class Vowel { A, E, I, O, U };

struct Syllable {
  char consonant;  // 'b', 'd', 'p', 't', 'k', 'h', 's', 'm', 'n', 'l', 'v' or 0 for none
  Vowel vowel;
};

struct Singer {
  Wave source = Wave::Saw;
  double formantScale = 1.0;  // > 1 for a smaller, brighter voice
  double vibrato = 0.25;      // semitones
  double breath = 0.05;       // noise mixed into the source
};

/// One syllable from `fromNote` gliding to `toNote`, held `held` seconds plus
/// a short release.
std::vector<float> sing(const Singer& singer, Syllable syllable, double fromNote, double toNote, double held);

/// Parses "ba", "ko", "e" ... into a syllable (the consonant is optional).
Syllable syllable(std::string_view text);

}  // namespace assetgen::audio
