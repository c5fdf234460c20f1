/*
 * Fills the sound and image caches ahead of play. The screen calls want first, then start, which
 * reads the flags want has set, and after that polls checkSongWorker and cacheNextImages once a
 * frame until allCached holds. Songs load on a worker reached only through its status, while
 * images advance by an index kept between frames.
 */
#include "loading/CachingPhase.h"

#include "ImageCache.h"
#include "Paths.h"
#include "flx/core/Engine.h"
#include "flx/core/G.h"
#include "flx/sound/SoundFrontEnd.h"
#include "platform/Assets.h"

const std::array<std::string, 13> CachingPhase::songs = {
    "Popped", "Fizzed", "Glamour", "Vervain", "Canned",       "Trippin",   "Bubbly",
    "Shanty", "Tonic",  "Vub",     "Intoxication", "fe", "Flamebrain"};

const std::array<std::string, 13> CachingPhase::characters = {
    "BOYFRIEND",     "BOYFRIENDbutevil", "store/flameBrainbf", "GF_assets",    "soda/GF_Crate",
    "GF_evil",       "GF_MDM",           "store/flameBrainGf", "soda/quorvel", "soda/bunga",
    "Emmi_MDM_Assets", "vub_assets",     "flamegirl"};

const std::array<std::string, 11> CachingPhase::graphics = {
    "logoBumpin",     "titleBG",         "gfDanceTitle",        "titleEnter",
    "soda/FIZZ_BG",   "soda/EVIL_BG",    "sodaTransition",      "soda/arcade/bg",
    "soda/arcade/machine", "soda/tonicBG", "store/store_bg"};

void CachingPhase::want(bool music, bool characterSheets, bool images) {
  // The flags are the switches inverted, so a list nobody wants is already cached and allCached
  // does not wait for it.
  songsCached = !music;
  charactersCached = !characterSheets;
  graphicsCached = !images;
}

void CachingPhase::start() {
  if (!songsCached) songWorker = flx::G::engine().service<BackgroundJobs>().start(preloadMusic);
  if (!charactersCached) startCachingCharacters = true;
  if (!graphicsCached) startCachingGraphics = true;
}

CachingPhase::SongNews CachingPhase::checkSongWorker() {
  // This also answers after an ending was reported, because songsCached is set by then, so the
  // screen hears of it once.
  if (songsCached || !songWorker) return SongNews::None;
  switch (songWorker->load(std::memory_order_acquire)) {
    case BackgroundJobs::State::Running: return SongNews::None;
    case BackgroundJobs::State::Done: songsCached = true; return SongNews::Cached;
    case BackgroundJobs::State::Failed: songsCached = true; return SongNews::Failed;
  }
  return SongNews::None;
}

CachingPhase::ImagesFinished CachingPhase::cacheNextImages() {
  ImagesFinished finished;
  // The call that finds the list used up reports the finish: with 13 sheets, calls 1 to 13 cache
  // one each and call 14 ends the list.
  if (startCachingCharacters && !cacheNextImage(characters, charI)) {
    startCachingCharacters = false;
    charactersCached = true;
    finished.characters = true;
  }
  if (startCachingGraphics && !cacheNextImage(graphics, gfxI)) {
    startCachingGraphics = false;
    graphicsCached = true;
    finished.graphics = true;
  }
  return finished;
}

// Runs on the worker and uses no member of a phase object, so the job does not depend on the
// screen that started it.
void CachingPhase::preloadMusic() {
  for (const std::string& song : songs) {
    const std::string inst = Paths::music(song + "_Inst");
    flx::SoundFrontEnd::cache(platform::Assets::exists(inst) ? inst : Paths::music(song));
  }
}

bool CachingPhase::cacheNextImage(std::span<const std::string> list, int& index) {
  if (index >= static_cast<int>(list.size())) return false;
  ImageCache::add(Paths::file(list[static_cast<std::size_t>(index)], "images", "png"));
  ++index;
  return true;
}
