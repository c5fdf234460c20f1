/*
 * Overwrites the core classes' statics in place, so values set by an earlier run do not leak into
 * the next.
 */
#include "GameStatics.h"

#include "Conductor.h"
#include "FreeplayState.h"
#include "GPUBitmap.h"
#include "Highscore.h"
#include "ImageCache.h"
#include "PlayState.h"
#include "PlayerSettings.h"
#include "UIStateExt.h"
#include "config/Config.h"

void initStatics() {
  Conductor::reset();
  config::Config::resetStatics();
  FreeplayState::resetStatics();
  // A new map, not an emptied one: after a load the old map is the save slot's own.
  Highscore::songScores = rt::Value::object();
  ImageCache::cache.clear();
  GPUBitmap::trackedTextures.clear();
  PlayerSettings::numPlayers = 0;
  PlayerSettings::player1 = nullptr;
  PlayState::resetStatics();
  UIStateExt::resetDefaults();
}
