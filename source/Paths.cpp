/*
 * Builds asset paths through one function, file, to which the others add a folder and an
 * extension. Images take a further step through cachedImage, where a loaded graphic can stand in
 * for the path. The atlas loaders pair such an image with the description file of the same key.
 */
#include "Paths.h"

#include "ImageCache.h"
#include "flx/display/BitmapFrontEnd.h"

// The key "version" in "data" with "txt" gives "assets/data/version.txt". Nothing here tests
// whether the file exists.
std::string Paths::file(std::string_view key, std::string_view location, std::string_view extension) {
  std::string path = "assets/";
  path.append(location).append("/").append(key).append(".").append(extension);
  return path;
}

std::string Paths::font(std::string_view key, std::string_view extension) { return file(key, "fonts", extension); }

gfx::ImageSource Paths::image(std::string_view key) { return cachedImage(file(key, "images", "png")); }

std::string Paths::json(std::string_view key, std::string_view location) { return file(key, location, "json"); }

std::string Paths::music(std::string_view key) { return file(key, "music", audioExtension); }

std::string Paths::sound(std::string_view key) { return file(key, "sounds", audioExtension); }

std::string Paths::text(std::string_view key, std::string_view location) { return file(key, location, "txt"); }

std::string Paths::video(std::string_view key) { return file(key, "videos", "mp4"); }

std::string Paths::xml(std::string_view key, std::string_view location) { return file(key, location, "xml"); }

std::shared_ptr<gfx::FrameCollection> Paths::getSparrowAtlas(std::string_view key) {
  return flx::G::bitmap().sparrowAtlas(image(key), file(key, "images", "xml"));
}

std::shared_ptr<gfx::FrameCollection> Paths::getPackerAtlas(std::string_view key) {
  return flx::G::bitmap().packerAtlas(image(key), file(key, "images", "txt"));
}

gfx::ImageSource Paths::cachedImage(const std::string& path) {
  // The lookup is by the exact path string, so a differently spelled path to the same file misses
  // the cache.
  if (ImageCache::exists(path)) return ImageCache::get(path);
  return path;
}
