/*
 * Plays a sound, traces the run's statics and returns null on every call, so a caller has to test
 * the result before switching to it.
 */
#include "PlayStateStart.h"

#include "Paths.h"
#include "PlayState.h"
#include "flx/G.h"
#include "flx/SoundFrontEnd.h"
#include "flx/State.h"
#include "rt/Trace.h"

// The statics are read as they stand, so a screen sets them before calling.
std::shared_ptr<flx::State> newPlayState() {
  flx::G::sound().play(Paths::sound("cancelMenu"));
  TRACE("PlayState is not built yet");
  // What it would be given.
  TRACE("PlayState.SONG ", PlayState::SONG.get("song").toString(), ", storyPlaylist ", PlayState::storyPlaylist.size(),
        " songs, storyDifficulty ", PlayState::storyDifficulty, ", storyWeek ", PlayState::storyWeek,
        ", isStoryMode ", PlayState::isStoryMode ? "true" : "false", ", returnLocation ", PlayState::returnLocation,
        ", campaignScore ", PlayState::campaignScore);
  return nullptr;
}
