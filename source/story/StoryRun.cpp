/*
 * Splits starting a week into a step that can fail and one that writes. readFirstChart assigns
 * none of the play state's statics itself, so a menu can give up after it; begin then sets them
 * from the chart already read.
 */
#include "story/StoryRun.h"

#include "Highscore.h"
#include "PlayState.h"
#include "Song.h"
#include "VictoryScreen.h"
#include "flx/core/G.h"
#include "rt/Error.h"
#include "rt/Str.h"
#include "rt/Trace.h"
#include "sound/SoundEffects.h"

std::optional<rt::Value> StoryRun::readFirstChart(const std::vector<std::string>& songs, int difficulty) {
  // `songs` must not be empty, as front() has no element to return then.
  const std::string firstSong = rt::toLowerCase(songs.front());
  try {
    return Song::loadFromJson(Highscore::formatSong(firstSong, difficulty), firstSong);
  } catch (const rt::Error& error) {
    TRACE(error.what());
    playSound("cancelMenu");
    return std::nullopt;
  }
}

void StoryRun::begin(const std::vector<std::string>& songs, int difficulty, int week, const rt::Value& chart) {
  PlayState::storyPlaylist = songs;
  PlayState::isStoryMode = true;
  PlayState::storyDifficulty = difficulty;
  // The week's misses and score are running totals that each ended song adds to, so a new run has
  // to clear both.
  VictoryScreen::misses = 0;
  PlayState::SONG = chart;
  PlayState::storyWeek = week;
  PlayState::returnLocation = "main";
  PlayState::campaignScore = 0;
}
