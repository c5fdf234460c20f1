/*
 * Fills a path-keyed map through GPUBitmap, whose own list also holds each graphic.
 */
#include "ImageCache.h"

#include "GPUBitmap.h"
#include "rt/Trace.h"

void ImageCache::add(const std::string& path) {
  std::shared_ptr<gfx::Graphic> graphic = GPUBitmap::create(path);
  if (!graphic) {
    TRACE("ImageCache: skipped ", path);
    return;
  }
  // Both flags keep the graphic alive while no sprite shows it.
  graphic->persist = true;
  graphic->destroyOnNoUse = false;
  cache[path] = std::move(graphic);
}

bool ImageCache::exists(const std::string& path) { return cache.contains(path); }

std::shared_ptr<gfx::Graphic> ImageCache::get(const std::string& path) {
  // Indexing with [] would insert a null entry, which exists would then report as cached.
  auto found = cache.find(path);
  return found == cache.end() ? nullptr : found->second;
}
