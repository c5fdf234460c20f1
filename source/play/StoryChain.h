#pragma once
// How a story week goes on from a song that has ended: the week's totals
// grow by the song's score and misses and the song leaves the playlist; the
// next song's chart is read at the week's difficulty; after the last song
// the week ends on its screen and opens the week after it.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "flx/core/State.h"
#include "rt/Value.h"

namespace play {

class StoryChain {
 public:
  StoryChain() = delete;

  /// The chart file's suffix of a story song at `difficulty`: "-easy",
  /// none, "-hard", "-data" for 0 to 3, none for any other.
  static std::string chartSuffix(int difficulty);

  /// Adds the ended song's `score` to `campaignScore` and its `misses` to the
  /// week's (traced), and takes the song off the front of `playlist`; false
  /// when no song is left.
  static bool countSong(int score, int misses, int& campaignScore, std::vector<std::string>& playlist);

  /// The chart of the week's next song `song` (the playlist's first) at
  /// `difficulty`; none, after a trace of why, when it cannot be read.
  static std::optional<rt::Value> readNextChart(const std::string& song, int difficulty);

  /// Where a week ending with `lastSong` goes: the victory screen after
  /// "Glamour", else the story menu; after "Intoxication" the third week is
  /// opened first.
  static std::shared_ptr<flx::State> weekEndScreen(const std::string& lastSong);

  /// Opens the week after `week` (the last one at most) in the older story
  /// menu's list.
  static void unlockWeekAfter(int week);
};

}  // namespace play
