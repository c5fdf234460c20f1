#pragma once
// Runs the engine's tweens once per step, in creation order. Tweens that
// finish in a pass are called back after the whole pass, so tweens started
// from a callback first move in the next pass. A tween whose owner is gone is
// dropped without calling back.
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "flx/core/PassSafeList.h"

namespace flx {

class Basic;
class Tween;

class TweenManager {
 public:
  TweenManager();
  TweenManager(const TweenManager&) = delete;
  TweenManager& operator=(const TweenManager&) = delete;
  ~TweenManager();

  /// Starts managing the tween; returns it.
  template <typename T>
  std::shared_ptr<T> add(std::shared_ptr<T> tween) {
    addTween(tween);
    return tween;
  }

  void update(double elapsed);
  /// Drops every tween without calling back.
  void clear();
  /// Stops every tween `owner` owns, without calling back.
  void cancelOwnedBy(const Basic& owner);
  /// The number of managed tweens.
  std::size_t size() const;

  void cancelTweensOf(const Basic* target, const std::vector<std::string>& fieldPaths);
  void completeTweensOf(const Basic* target, const std::vector<std::string>& fieldPaths);

 private:
  friend class Tween;
  void addTween(const std::shared_ptr<Tween>& tween);
  void remove(const Tween& tween);

  // Room for the tweens a busy screen runs at once, kept through clear(),
  // so starting one does not grow the lists in the middle of play.
  static constexpr std::size_t kUsualTweens = 64;

  PassSafeList<Tween> tweens_;
  // The tweens an update found finished, kept for its capacity: an update
  // in which a tween ends allocates only when more end at once than ever.
  std::vector<std::shared_ptr<Tween>> finished_;
  // The same for the tweens completeTweensOf jumps to their end.
  std::vector<std::shared_ptr<Tween>> completing_;
};

}  // namespace flx
