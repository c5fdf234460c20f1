#pragma once
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>

#include "audio/SoundBuffer.h"

namespace audio {

/// Loaded sounds by asset id. One mutex guards it, so a loader thread can
/// insert while the main thread plays; loading itself runs outside the lock.
/// Entries are shared: dropping one never frees a buffer that a playing
/// sound still uses.
class SoundCache {
 public:
  using Loader = std::function<std::shared_ptr<const SoundBuffer>(const std::string& id)>;

  explicit SoundCache(Loader load);

  /// The cached buffer, else a fresh load that is then cached. With
  /// `useCache` false the cache is neither read nor written.
  std::shared_ptr<const SoundBuffer> get(const std::string& id, bool useCache = true);
  bool has(const std::string& id) const;
  void remove(const std::string& id);
  /// Drops every id that starts with `prefix`.
  void removePrefix(const std::string& prefix);

 private:
  Loader load_;
  mutable std::mutex mutex_;
  std::unordered_map<std::string, std::shared_ptr<const SoundBuffer>> entries_;
};

}  // namespace audio
