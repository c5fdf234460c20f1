/*
 * Carries a story week from one song to the next, or to its last screen. countSong changes the
 * caller's score and playlist in place; its true result leaves the next song at the front, ready
 * for readNextChart, and false means the week is over. The miss total lives in VictoryScreen's
 * static, so it carries over from song to song.
 */
#include "play/StoryChain.h"

#include <algorithm>

#include "QuorvelStoryMenu.h"
#include "Song.h"
#include "StoryMenuState.h"
#include "VictoryScreen.h"
#include "rt/Error.h"
#include "rt/Str.h"
#include "rt/Trace.h"
#include "story/StoryUnlocks.h"

namespace play {

std::string StoryChain::chartSuffix(int difficulty) {
  switch (difficulty) {
    case 0:
      return "-easy";
    case 2:
      return "-hard";
    case 3:
      return "-data";
    default:
      return "";
  }
}

bool StoryChain::countSong(int score, int misses, int& campaignScore, std::vector<std::string>& playlist) {
  VictoryScreen::misses += misses;
  TRACE("Misses this week: ", VictoryScreen::misses);
  campaignScore += score;
  // Erasing from an empty vector is undefined, so an empty playlist just reports that no song is
  // left.
  if (!playlist.empty()) playlist.erase(playlist.begin());
  return !playlist.empty();
}

std::optional<rt::Value> StoryChain::readNextChart(const std::string& song, int difficulty) {
  try {
    // "Glamour" at difficulty 2 reads "glamour-hard"; the second argument keeps the song's own
    // spelling.
    return Song::loadFromJson(rt::toLowerCase(song) + chartSuffix(difficulty), song);
  } catch (const rt::Error& error) {
    // The week cannot go on; what it saved so far stays saved.
    TRACE(error.what(), "; back to the story menu");
    return std::nullopt;
  }
}

std::shared_ptr<flx::State> StoryChain::weekEndScreen(const std::string& lastSong) {
  if (lastSong == "Glamour") return std::make_shared<VictoryScreen>();
  if (lastSong == "Intoxication") StoryUnlocks::unlockThirdWeek();
  return std::make_shared<QuorvelStoryMenu>();
}

void StoryChain::unlockWeekAfter(int week) {
  std::vector<bool>& weeks = StoryMenuState::weekUnlocked;
  // An empty list has no entry to set.
  const int unlocked = std::min(week + 1, static_cast<int>(weeks.size()) - 1);
  // With three entries, week 1 opens index 2 and week 7 is held to index 2 as well.
  if (unlocked >= 0) weeks[static_cast<std::size_t>(unlocked)] = true;
}

}  // namespace play
