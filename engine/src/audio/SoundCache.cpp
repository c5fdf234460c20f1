/*
 * Keeps loaded sounds by id behind one mutex. Loading happens outside the lock, so a slow load
 * does not hold up other lookups; two threads may then load the same id, and both get the entry
 * stored first.
 */
#include "audio/SoundCache.h"

#include <vector>

namespace audio {

SoundCache::SoundCache(Loader load) : load_(std::move(load)) {}

std::shared_ptr<const SoundBuffer> SoundCache::get(const std::string& id, bool useCache) {
  // Neither looks at the cache nor stores the result, so an existing entry stays as it is.
  if (!useCache) return load_(id);
  {
    std::lock_guard lock(mutex_);
    if (auto it = entries_.find(id); it != entries_.end()) return it->second;
  }
  auto loaded = load_(id);
  std::lock_guard lock(mutex_);
  // Another thread may have loaded it meanwhile; the first one stays.
  return entries_.emplace(id, std::move(loaded)).first->second;
}

bool SoundCache::has(const std::string& id) const {
  std::lock_guard lock(mutex_);
  return entries_.count(id) != 0;
}

void SoundCache::remove(const std::string& id) {
  std::shared_ptr<const SoundBuffer> dropped;  // freed outside the lock
  // Taken after `dropped` is declared: locals are destroyed in reverse order, so the lock goes
  // first.
  std::lock_guard lock(mutex_);
  if (auto it = entries_.find(id); it != entries_.end()) {
    dropped = std::move(it->second);
    entries_.erase(it);
  }
}

void SoundCache::removePrefix(const std::string& prefix) {
  std::vector<std::shared_ptr<const SoundBuffer>> dropped;  // freed outside the lock
  std::lock_guard lock(mutex_);
  for (auto it = entries_.begin(); it != entries_.end();) {
    // An empty prefix matches every id and empties the cache.
    if (it->first.compare(0, prefix.size(), prefix) == 0) {
      dropped.push_back(std::move(it->second));
      it = entries_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace audio
