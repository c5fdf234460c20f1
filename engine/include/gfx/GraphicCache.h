#pragma once
// The engine's bitmap cache (one per engine): graphics by key — an image's
// path, a made graphic's "{w}x{h}:{color}", or a key the game chose — and
// the frame collections parsed from them.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "gfx/FrameCollection.h"
#include "gfx/Graphic.h"
#include "gfx/ImageSource.h"

namespace gfx {

class GraphicCache {
 public:
  /// Turns an asset path into the file to open, or nothing when the path is
  /// refused (the engine installs the asset library's confinement rule; the
  /// default opens the path as given).
  using PathResolver = std::function<std::optional<std::filesystem::path>(std::string_view path)>;

  GraphicCache();

  void setPathResolver(PathResolver resolver);
  /// The largest image side to load, asked at each load (the engine installs
  /// its renderer's largest texture; the default is Bitmap::kLargestSide).
  void setLargestImage(std::function<int()> largestSide);

  /// The key makeGraphic caches under: "{w}x{h}:{color}", the colour printed
  /// as a signed 32-bit number (0xFFFFFFFF is "-1").
  static std::string makeGraphicKey(int width, int height, std::uint32_t argb);

  /// A solid graphic; cached under `key` (or makeGraphicKey) unless unique,
  /// and an already cached graphic of that key is returned as it is.
  std::shared_ptr<Graphic> makeGraphic(int width, int height, std::uint32_t argb,
                                       bool unique = false, std::string key = {});
  /// An image file, loaded once. A missing or broken image traces its path and
  /// gives a 16×16 placeholder (cached under the path too). `unique` gives a
  /// private copy, not cached.
  std::shared_ptr<Graphic> fromPath(const std::string& path, bool unique = false);
  /// A path as by fromPath; a graphic as it is.
  std::shared_ptr<Graphic> fromSource(const ImageSource& source, bool unique = false);

  bool exists(const std::string& key) const;
  /// Null when absent.
  std::shared_ptr<Graphic> get(const std::string& key) const;
  /// Stores a graphic someone made (replacing an entry of the same key).
  void add(const std::string& key, std::shared_ptr<Graphic> graphic);
  void remove(const std::string& key);

  /// Drops the graphics nobody else holds that are neither persistent nor
  /// marked to stay when unused, and the cached frame collections nobody
  /// holds of such graphics or of graphics held by nothing else.
  void clearUnused();
  /// Drops every graphic whose key starts with `prefix`.
  void clearPrefix(std::string_view prefix);

  /// Frame collections, parsed once per (image, description path). A missing
  /// or refused description gives an empty collection and a trace.
  std::shared_ptr<FrameCollection> sparrowAtlas(const ImageSource& image,
                                                const std::string& descriptionPath);
  std::shared_ptr<FrameCollection> packerAtlas(const ImageSource& image,
                                               const std::string& descriptionPath);
  std::shared_ptr<FrameCollection> gridFrames(const std::shared_ptr<Graphic>& graphic,
                                              int frameWidth, int frameHeight);

 private:
  struct Entry {
    std::shared_ptr<Graphic> graphic;
    bool placeholder = false;  // stands in for an image that did not load
  };
  using CollectionKey = std::pair<const Graphic*, std::string>;
  using Parser = std::shared_ptr<FrameCollection> (*)(std::shared_ptr<Graphic>, std::string_view,
                                                      std::string_view);

  std::shared_ptr<FrameCollection> atlas(const ImageSource& image,
                                         const std::string& descriptionPath, Parser parse);
  std::shared_ptr<Graphic> load(const std::string& path, bool unique, bool& missing);
  std::optional<std::string> readText(const std::string& path) const;
  std::string uniqueKey(const std::string& base);
  void dropCollectionsOf(const Graphic* graphic);

  PathResolver resolver_;
  std::function<int()> largestImage_;
  std::map<std::string, Entry, std::less<>> graphics_;
  std::map<CollectionKey, std::shared_ptr<FrameCollection>> collections_;
  std::uint64_t uniqueCounter_ = 0;
};

}  // namespace gfx
