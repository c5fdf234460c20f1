/*
 * Shares images and their frame collections, so that asking again for the same path or key gives
 * the same object. graphics_ maps a key to a graphic; collections_ maps a graphic's address and a
 * description to frames. A collection holds its graphic, so code that takes a graphic out must
 * drop its collections too. Paths go through resolver_ in load, which puts a checker in place of
 * an image it cannot get; atlas gives such an image no frames. Graphics made as unique here are
 * handed out without being entered.
 */
#include "gfx/GraphicCache.h"

#include <fstream>
#include <sstream>

#include "gfx/GridFrames.h"
#include "gfx/PackerAtlas.h"
#include "gfx/SparrowAtlas.h"
#include "rt/Trace.h"

namespace gfx {

namespace {

constexpr int kPlaceholderSize = 16;

/// A magenta and black checker, plain to see where an image is missing.
Bitmap placeholderPixels() {
  Bitmap pixels(kPlaceholderSize, kPlaceholderSize, 0xFF000000);
  const int half = kPlaceholderSize / 2;
  pixels.fillRect(0, 0, half, half, 0xFFFF00FF);
  pixels.fillRect(half, half, half, half, 0xFFFF00FF);
  return pixels;
}

// Tells what the graphic's flags allow; whether somebody still holds it is for clearUnused to
// check.
bool droppable(const Graphic& graphic) { return !graphic.persist && graphic.destroyOnNoUse; }

}  // namespace

// Until the setters are called, paths are used as given and the size limit is the bitmap's own.
GraphicCache::GraphicCache()
    : resolver_([](std::string_view path) { return std::optional<std::filesystem::path>(path); }),
      largestImage_([] { return Bitmap::kLargestSide; }) {}

void GraphicCache::setPathResolver(PathResolver resolver) { resolver_ = std::move(resolver); }

void GraphicCache::setLargestImage(std::function<int()> largestSide) { largestImage_ = std::move(largestSide); }

// The colour is written as a signed number: 10, 20 and 0xFFFFFFFF give "10x20:-1".
std::string GraphicCache::makeGraphicKey(int width, int height, std::uint32_t argb) {
  return std::to_string(width) + "x" + std::to_string(height) + ":" +
         std::to_string(static_cast<std::int32_t>(argb));
}

std::shared_ptr<Graphic> GraphicCache::makeGraphic(int width, int height, std::uint32_t argb,
                                                   bool unique, std::string key) {
  if (key.empty()) key = makeGraphicKey(width, height, argb);
  if (!unique) {
    // A hit is returned by key alone; under a key the caller chose, size and colour are not
    // compared.
    if (auto cached = get(key)) return cached;
  }
  auto graphic = std::make_shared<Graphic>(unique ? uniqueKey(key) : key, Bitmap(width, height, argb));
  graphic->unique = unique;
  if (!unique) graphics_[key] = Entry{graphic};
  return graphic;
}

std::shared_ptr<Graphic> GraphicCache::fromPath(const std::string& path, bool unique) {
  bool missing = false;
  return load(path, unique, missing);
}

std::shared_ptr<Graphic> GraphicCache::fromSource(const ImageSource& source, bool unique) {
  // A graphic passed in is returned as it is; unique matters for a path only.
  if (const auto* graphic = std::get_if<std::shared_ptr<Graphic>>(&source)) return *graphic;
  return fromPath(std::get<std::string>(source), unique);
}

bool GraphicCache::exists(const std::string& key) const { return graphics_.contains(key); }

std::shared_ptr<Graphic> GraphicCache::get(const std::string& key) const {
  const auto found = graphics_.find(key);
  return found == graphics_.end() ? nullptr : found->second.graphic;
}

void GraphicCache::add(const std::string& key, std::shared_ptr<Graphic> graphic) {
  auto& slot = graphics_[key];
  // Frames cut from the old graphic do not belong to the new one. Adding the same graphic again
  // keeps its collections.
  if (slot.graphic && slot.graphic != graphic) dropCollectionsOf(slot.graphic.get());
  slot = Entry{std::move(graphic)};
}

void GraphicCache::remove(const std::string& key) {
  const auto found = graphics_.find(key);
  if (found == graphics_.end()) return;
  // Left in place, the collections would keep the graphic alive. Whoever else holds it can go on
  // using it; the cache merely forgets it.
  dropCollectionsOf(found->second.graphic.get());
  graphics_.erase(found);
}

void GraphicCache::clearUnused() {
  // Collections first: a cached collection holds its graphic, which would
  // otherwise never look unused. A collection whose graphic nobody else holds
  // goes too, persistent or not (the game's image cache let go of it).
  std::erase_if(collections_, [](const auto& entry) {
    // The parent is not null here, since gridFrames and atlas return collections without a graphic
    // before they reach collections_.
    const auto& collection = entry.second;
    const auto& parent = collection->parent();
    // A count of 1 on the collection means that only the cache holds it. A count of 1 on the
    // parent is this collection's own reference, so graphics_ has no entry for it any more.
    return collection.use_count() == 1 && (droppable(*parent) || parent.use_count() == 1);
  });
  std::erase_if(graphics_, [](const auto& entry) {
    const auto& graphic = entry.second.graphic;
    return graphic.use_count() == 1 && droppable(*graphic);
  });
}

void GraphicCache::clearPrefix(std::string_view prefix) {
  for (auto it = graphics_.begin(); it != graphics_.end();) {
    if (std::string_view(it->first).starts_with(prefix)) {
      dropCollectionsOf(it->second.graphic.get());
      // erase returns the next entry, so the iterator is stepped by hand only when the entry
      // stays.
      it = graphics_.erase(it);
    } else {
      ++it;
    }
  }
}

std::shared_ptr<FrameCollection> GraphicCache::sparrowAtlas(const ImageSource& image,
                                                            const std::string& descriptionPath) {
  return atlas(image, descriptionPath, &parseSparrowAtlas);
}

std::shared_ptr<FrameCollection> GraphicCache::packerAtlas(const ImageSource& image,
                                                           const std::string& descriptionPath) {
  return atlas(image, descriptionPath, &parsePackerAtlas);
}

std::shared_ptr<FrameCollection> GraphicCache::gridFrames(const std::shared_ptr<Graphic>& graphic,
                                                          int frameWidth, int frameHeight) {
  if (!graphic) return std::make_shared<FrameCollection>(nullptr);
  // Description paths are asset paths, so this key cannot clash with one.
  CollectionKey key{graphic.get(),
                    "grid:" + std::to_string(frameWidth) + "x" + std::to_string(frameHeight)};
  // The sizes are keyed as asked for: on an image 16 high, 0x0 and 16x16 give equal cells but two
  // separate collections.
  auto& slot = collections_[key];
  if (!slot) slot = makeGridFrames(graphic, frameWidth, frameHeight);
  return slot;
}

std::shared_ptr<FrameCollection> GraphicCache::atlas(const ImageSource& image,
                                                     const std::string& descriptionPath,
                                                     Parser parse) {
  bool missing = false;
  std::shared_ptr<Graphic> graphic;
  if (const auto* given = std::get_if<std::shared_ptr<Graphic>>(&image)) {
    graphic = *given;
  } else {
    graphic = load(std::get<std::string>(image), false, missing);
  }
  if (!graphic) {
    TRACE("atlas ", descriptionPath, ": no image; no frames");
    return std::make_shared<FrameCollection>(nullptr);
  }
  auto& slot = collections_[CollectionKey{graphic.get(), descriptionPath}];
  if (slot) return slot;
  // The description measures the real image, not the small checker, so it is not read. The empty
  // collection is cached, and a repeated request returns above without a second message.
  if (missing) {
    // Only load sets missing, so image is sure to hold a path here.
    TRACE("atlas ", descriptionPath, ": its image ", std::get<std::string>(image),
          " is missing; no frames");
    slot = std::make_shared<FrameCollection>(graphic);
    return slot;
  }
  const auto text = readText(descriptionPath);
  // An unreadable description is cached as an empty collection too, and is not tried again while
  // that entry stays.
  slot = text ? parse(graphic, *text, descriptionPath) : std::make_shared<FrameCollection>(graphic);
  return slot;
}

// missing is an output and is set on both ways out: true means the returned graphic is the
// checker.
std::shared_ptr<Graphic> GraphicCache::load(const std::string& path, bool unique, bool& missing) {
  if (!unique) {
    const auto found = graphics_.find(path);
    if (found != graphics_.end()) {
      // Remembered with the entry, so that atlas learns of the checker on a cache hit as well.
      missing = found->second.placeholder;
      return found->second.graphic;
    }
  }
  const auto file = resolver_(path);
  // A refused path, an absent file, a broken one and one that is too large all end as an empty
  // bitmap, and so as the checker.
  Bitmap pixels = file ? Bitmap::loadPng(file->string(), largestImage_()) : Bitmap{};
  missing = pixels.empty();
  auto graphic = std::make_shared<Graphic>(unique ? uniqueKey(path) : path,
                                           missing ? placeholderPixels() : std::move(pixels));
  graphic->unique = unique;
  if (missing) TRACE("image ", path, " is missing; showing a placeholder");
  // The checker is cached under the path like a real image, so a missing file is not looked for on
  // every request.
  if (!unique) graphics_[path] = Entry{graphic, missing};
  return graphic;
}

std::optional<std::string> GraphicCache::readText(const std::string& path) const {
  const auto file = resolver_(path);
  if (!file) {
    TRACE("atlas ", path, ": refused path; no frames");
    return std::nullopt;
  }
  // Binary mode leaves line ends as they are; parsePackerAtlas trims a trailing carriage return
  // itself.
  std::ifstream in(*file, std::ios::binary);
  if (!in) {
    TRACE("atlas ", path, ": description missing; no frames");
    return std::nullopt;
  }
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::string GraphicCache::uniqueKey(const std::string& base) {
  // The counter is shared by all bases: two unique requests in a row for a.png could get a.png#1
  // and a.png#2.
  return base + "#" + std::to_string(++uniqueCounter_);
}

void GraphicCache::dropCollectionsOf(const Graphic* graphic) {
  // Compares addresses without following them, so a null graphic does no harm.
  std::erase_if(collections_, [&](const auto& entry) { return entry.first.first == graphic; });
}

}  // namespace gfx
