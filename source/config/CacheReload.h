#pragma once
// Applies changed cache switches at once: drops the caches the change
// affects, fills them again by the new switches while "LOADING ASSETS..."
// shows, then goes on to the settings menu. Song audio loads on a worker,
// images one per list per frame.
#include <memory>

#include "flx/core/State.h"
#include "loading/CachingPhase.h"

namespace config {

class CacheReload : public flx::State {
 public:
  /// Whether the next reload drops and caches again the song audio, and the
  /// images. Every leave of the cache settings sets both.
  static inline bool doMusic = true;
  static inline bool doGraphics = true;

  /// Makes the fresh settings menu it goes on to once done.
  CacheReload();

  std::shared_ptr<flx::State> nextState;

  /// The song worker and the image lists, with their Cached flags.
  CachingPhase caching;

  std::string_view stateName() const override { return "config::CacheReload"; }
  void create() override;
  void update(double elapsed) override;

  /// Starts caching what is still wanted.
  void preload();

  /// The statics as at program start.
  static void resetStatics();
};

}  // namespace config
