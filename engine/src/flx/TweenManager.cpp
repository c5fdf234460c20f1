#include "flx/TweenManager.h"

#include <algorithm>
#include <utility>

#include "flx/Basic.h"
#include "flx/Tween.h"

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
  tweens_.push_back(tween);
}

void TweenManager::remove(const Tween& tween) {
  // Only the slot is cleared: a pass may be walking the list right now.
  for (auto& slot : tweens_) {
    if (slot.get() == &tween) {
      // Freed only once the list is in order: freeing its callback may free
      // an owner, which comes back here.
      std::shared_ptr<Tween> dropped = std::move(slot);
      dropped->manager_ = nullptr;
      ++removed_;
      return;
    }
  }
}

void TweenManager::compact() {
  if (removed_ == 0 || passes_ > 0) return;
  std::erase(tweens_, nullptr);
  removed_ = 0;
}

void TweenManager::update(double elapsed) {
  // Taken, not shared: a callback that updates again gets a list of its own.
  std::vector<std::shared_ptr<Tween>> finished = std::move(finished_);
  ++passes_;
  for (std::size_t i = 0; i < tweens_.size(); ++i) {
    std::shared_ptr<Tween> tween = tweens_[i];
    if (!tween || !tween->active) continue;
    tween->update(elapsed);
    if (tween->finished) finished.push_back(std::move(tween));
  }
  for (const auto& tween : finished) {
    if (tween->manager_ == this) tween->finish();
  }
  --passes_;
  compact();
  finished.clear();
  finished_ = std::move(finished);
}

void TweenManager::clear() {
  // The list is emptied before the tweens are freed: freeing one may free
  // an owner, which cancels its tweens here.
  std::vector<std::shared_ptr<Tween>> dropped = std::move(tweens_);
  tweens_.clear();
  tweens_.reserve(dropped.capacity());
  removed_ = 0;
  for (auto& tween : dropped) {
    if (tween) tween->manager_ = nullptr;
  }
}

void TweenManager::cancelOwnedBy(const Basic& owner) {
  ++passes_;
  for (std::size_t i = 0; i < tweens_.size(); ++i) {
    std::shared_ptr<Tween> tween = tweens_[i];
    if (tween && tween->owner_.is(owner)) tween->cancel();
  }
  --passes_;
  compact();
}

std::size_t TweenManager::size() const { return tweens_.size() - removed_; }

void TweenManager::cancelTweensOf(const Basic* target, const std::vector<std::string>& fieldPaths) {
  ++passes_;
  for (std::size_t i = 0; i < tweens_.size(); ++i) {
    std::shared_ptr<Tween> tween = tweens_[i];
    if (tween && tween->isTweenOf(target, fieldPaths)) tween->cancel();
  }
  --passes_;
  compact();
}

void TweenManager::completeTweensOf(const Basic* target,
                                    const std::vector<std::string>& fieldPaths) {
  // Taken, not shared: a callback that completes tweens gets a list of its own.
  std::vector<std::shared_ptr<Tween>> matching = std::move(completing_);
  for (const auto& tween : tweens_) {
    if (tween && tween->isTweenOf(target, fieldPaths)) matching.push_back(tween);
  }
  for (const auto& tween : matching) {
    if (tween->manager_ == this) tween->complete();
  }
  compact();
  matching.clear();
  completing_ = std::move(matching);
}

}  // namespace flx
