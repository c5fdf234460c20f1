#include "config/CacheReload.h"

#include "GPUBitmap.h"
#include "ImageCache.h"
#include "Paths.h"
#include "config/CacheSwitches.h"
#include "config/ConfigMenu.h"
#include "flx/core/G.h"
#include "flx/display/BitmapFrontEnd.h"
#include "flx/text/Text.h"
#include "platform/Assets.h"

namespace config {

namespace {

// Graphics and frames nothing holds any more are let go at once, so the
// memory a dropped cache held is free before it is filled again.
void releaseUnused() { flx::G::bitmap().clearUnused(); }

}  // namespace

CacheReload::CacheReload() : nextState(std::make_shared<ConfigMenu>()) {}

void CacheReload::create() {
  const CacheSwitches::Switches wanted = CacheSwitches::read();
  caching.want(wanted[0], wanted[1], wanted[2]);

  if (doGraphics) {
    GPUBitmap::disposeAll();
    ImageCache::cache.clear();
  } else {
    caching.charactersCached = true;
    caching.graphicsCached = true;
  }

  // The songs are cached under their asset ids, which all start here.
  if (doMusic) {
    platform::Assets::clearPrefix("assets/music/");
  } else {
    caching.songsCached = true;
  }

  releaseUnused();

  auto text = std::make_shared<flx::Text>(0, 0, 1280, "LOADING ASSETS...", 64);
  text->scrollFactor = {0, 0};
  text->setFormat(Paths::font("vcr"), 64, flx::Color::WHITE, flx::TextAlign::CENTER, flx::TextBorderStyle::OUTLINE,
                  flx::Color::BLACK);
  text->setBorderSize(3);
  text->setBorderQuality(1);
  text->screenCenter();
  add(text);

  preload();
}

void CacheReload::update(double elapsed) {
  // This screen shows no progress, nor a failure (the worker traces it).
  caching.checkSongWorker();

  if (caching.allCached()) {
    releaseUnused();
    flx::G::switchState(nextState);
  }

  caching.cacheNextImages();

  flx::State::update(elapsed);
}

void CacheReload::preload() { caching.start(); }

void CacheReload::resetStatics() {
  doMusic = true;
  doGraphics = true;
}

}  // namespace config
