#pragma once
// The scripted events of the songs that have them, one entry per song: what
// the song does on some of its beats, steps or frames beyond what every song
// does. A new song's events are one more entry in the table of
// SongEvents.cpp. The rules act through the SongEventHost the play state
// implements.
//
// The beat rules are found by the chart's song name, the step and frame
// rules by the name of the song being played (the two differ only between a
// story song's end and the switch to the next). A song's name matches its
// entry in any case, unless the entry asks for the name exactly as written.
#include <optional>
#include <string_view>

namespace play {

class SongEventHost;

/// The beat handler's counts for the beat being handled.
struct BeatCount {
  /// The song clock's beat; negative during the countdown.
  int beat = 0;
  /// The song clock's step.
  int step = 0;
  /// The beats handled since the play state started.
  int totalBeats = 0;
};

using BeatRule = void (*)(SongEventHost& host, const BeatCount& count);
using StepRule = void (*)(SongEventHost& host, int step);
/// Runs on every frame, with the beats handled so far.
using FrameRule = void (*)(SongEventHost& host, int totalBeats);

/// The zooms the world camera takes over 4 steps whenever it turns to a
/// singer.
struct TurnZooms {
  double toPlayer = 1;
  double toOpponent = 1;
};

struct SongEvents {
  /// Lower-cased, unless `exactName`.
  std::string_view name;
  bool exactName = false;
  /// The beat's first events, before the tempo, the dances and the bops.
  BeatRule openingBeat = nullptr;
  /// After the opponent's dance, before the bops.
  BeatRule middleBeat = nullptr;
  /// The beat's last events, after every dance.
  BeatRule closingBeat = nullptr;
  StepRule step = nullptr;
  FrameRule frame = nullptr;
  std::optional<TurnZooms> turnZooms = std::nullopt;
  /// In a story week the song's end runs on into the next song inside the
  /// same play state.
  bool runsOn = false;
};

/// The entry of the song named `name`, or null when the song has none.
const SongEvents* findSongEvents(std::string_view name);

}  // namespace play
