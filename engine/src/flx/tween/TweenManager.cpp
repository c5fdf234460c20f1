#include "flx/tween/TweenManager.h"

#include <utility>

#include "flx/core/Basic.h"
#include "flx/tween/Tween.h"

namespace flx {

TweenManager::TweenManager() {
  tweens_.reserve(kUsualTweens);
  finished_.reserve(kUsualTweens);
  completing_.reserve(kUsualTweens);
}

TweenManager::~TweenManager() { clear(); }

void TweenManager::addTween(const std::shared_ptr<Tween>& tween) {
  if (!tween || tween->manager_ == this) return;
  tween->manager_ = this;
  tweens_.add(tween);
}

void TweenManager::remove(const Tween& tween) {
  if (const std::shared_ptr<Tween> dropped = tweens_.remove(tween)) dropped->manager_ = nullptr;
}

void TweenManager::update(double elapsed) {
  // Taken, not shared: a callback that updates again gets a list of its own.
  std::vector<std::shared_ptr<Tween>> finished = std::move(finished_);
  {
    // One pass over both: the callbacks may remove tweens.
    const PassSafeList<Tween>::Pass pass(tweens_);
    tweens_.forEach([&](std::shared_ptr<Tween> tween) {
      if (!tween->active) return;
      tween->update(elapsed);
      if (tween->finished) finished.push_back(std::move(tween));
    });
    for (const auto& tween : finished) {
      if (tween->manager_ == this) tween->finish();
    }
  }
  finished.clear();
  finished_ = std::move(finished);
}

void TweenManager::clear() {
  // The list is emptied before the tweens are freed: freeing one may free
  // an owner, which cancels its tweens here.
  std::vector<std::shared_ptr<Tween>> dropped = tweens_.takeAll();
  tweens_.reserve(dropped.capacity());
  for (auto& tween : dropped) {
    if (tween) tween->manager_ = nullptr;
  }
}

void TweenManager::cancelOwnedBy(const Basic& owner) {
  tweens_.forEach([&](const std::shared_ptr<Tween>& tween) {
    if (tween->owner_.is(owner)) tween->cancel();
  });
}

std::size_t TweenManager::size() const { return tweens_.size(); }

void TweenManager::cancelTweensOf(const Basic* target, const std::vector<std::string>& fieldPaths) {
  tweens_.forEach([&](const std::shared_ptr<Tween>& tween) {
    if (tween->isTweenOf(target, fieldPaths)) tween->cancel();
  });
}

void TweenManager::completeTweensOf(const Basic* target,
                                    const std::vector<std::string>& fieldPaths) {
  // Taken, not shared: a callback that completes tweens gets a list of its own.
  std::vector<std::shared_ptr<Tween>> matching = std::move(completing_);
  tweens_.forEach([&](std::shared_ptr<Tween> tween) {
    if (tween->isTweenOf(target, fieldPaths)) matching.push_back(std::move(tween));
  });
  for (const auto& tween : matching) {
    if (tween->manager_ == this) tween->complete();
  }
  tweens_.compact();
  matching.clear();
  completing_ = std::move(matching);
}

}  // namespace flx
