#pragma once
// Pitched instrument notes for the backing tracks: bass, chord pads,
// plucks, leads and bells, plus square-wave twins for the chiptune pieces.
#include <vector>

namespace assetgen::audio {

enum class Timbre { Bass, ChipBass, Pad, Pluck, Lead, ChipLead, Bell, Organ };

/// One note, `held` seconds long (then its release), as a mono signal.
std::vector<float> tone(Timbre timbre, double midiNote, double held);

}  // namespace assetgen::audio
