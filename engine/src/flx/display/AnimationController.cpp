/*
 * Builds named animations from the frames of a source and plays one of them at a time. The add
 * methods turn frame names or indices into a list and hand it to store, which keeps one animation
 * per name. While playing, update advances the current animation, which reports its frames through
 * showFrame to the source, and the finish callback runs when it ends.
 */
#include "flx/display/AnimationController.h"

#include <algorithm>
#include <utility>

#include "flx/core/G.h"
#include "flx/core/Random.h"
#include "rt/Num.h"
#include "rt/Trace.h"

namespace flx {

namespace {

bool startsWith(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() && text.substr(0, prefix.size()) == prefix;
}

bool endsWith(std::string_view text, std::string_view suffix) {
  return text.size() >= suffix.size() && text.substr(text.size() - suffix.size()) == suffix;
}

}  // namespace

std::string AnimationController::name() const {
  return curAnim_ ? curAnim_->name : std::string();
}

// Order comes from the number after the prefix, not from the place in the source: with prefix
// "run", "run2" plays before "run10". A rest that yields no number counts as 0.
void AnimationController::addByPrefix(const std::string& name, std::string_view prefix,
                                      double frameRate, bool looped, bool flipX, bool flipY) {
  struct Numbered {
    int number;
    int index;
  };
  std::vector<Numbered> found;
  for (int i = 0; i < source_.frameCount(); ++i) {
    const std::string_view frame = source_.frameName(i);
    if (!startsWith(frame, prefix)) continue;
    found.push_back({rt::parseInt(frame.substr(prefix.size())).value_or(0), i});
  }
  // With no match nothing is stored, so an earlier animation of this name stays in place.
  if (found.empty()) return;
  // Stable, so frames with equal numbers keep the order of the source.
  std::stable_sort(found.begin(), found.end(),
                   [](const Numbered& a, const Numbered& b) { return a.number < b.number; });
  std::vector<int> frames;
  frames.reserve(found.size());
  for (const Numbered& n : found) frames.push_back(n.index);
  store(name, std::move(frames), frameRate, looped, flipX, flipY);
}

void AnimationController::addByIndices(const std::string& name, std::string_view prefix,
                                       const std::vector<int>& indices, std::string_view postfix,
                                       double frameRate, bool looped, bool flipX, bool flipY) {
  std::vector<int> frames;
  for (const int wanted : indices) {
    for (int i = 0; i < source_.frameCount(); ++i) {
      const std::string_view frame = source_.frameName(i);
      // Prefix and postfix must not share characters: "abc" with prefix "ab" and postfix "bc" is
      // too short, and the length computed below would wrap around.
      if (frame.size() < prefix.size() + postfix.size()) continue;
      if (!startsWith(frame, prefix) || !endsWith(frame, postfix)) continue;
      const std::string_view number =
          frame.substr(prefix.size(), frame.size() - prefix.size() - postfix.size());
      // The first match in source order wins. The order and repeats of indices are kept, so {2, 2,
      // 1} shows frame 2 twice, and a number without a frame is left out.
      if (rt::parseInt(number) == wanted) {
        frames.push_back(i);
        break;
      }
    }
  }
  if (frames.empty()) return;
  store(name, std::move(frames), frameRate, looped, flipX, flipY);
}

void AnimationController::add(const std::string& name, const std::vector<int>& frames,
                              double frameRate, bool looped, bool flipX, bool flipY) {
  std::vector<int> kept;
  for (const int index : frames) {
    if (index >= 0 && index < source_.frameCount()) kept.push_back(index);
  }
  if (kept.empty()) return;
  store(name, std::move(kept), frameRate, looped, flipX, flipY);
}

void AnimationController::store(const std::string& name, std::vector<int> frames,
                                double frameRate, bool looped, bool flipX, bool flipY) {
  auto animation =
      std::make_unique<Animation>(*this, name, std::move(frames), frameRate, looped, flipX, flipY);
  for (auto& existing : animations_) {
    if (existing->name != name) continue;
    // The replaced animation is gone; the sprite keeps its frame until the
    // next play.
    if (curAnim_ == existing.get()) curAnim_ = nullptr;
    existing = std::move(animation);
    return;
  }
  animations_.push_back(std::move(animation));
}

void AnimationController::play(const std::string& name, bool force, bool reversed, int frame) {
  Animation* next = getByName(name);
  if (!next) {
    std::string known;
    for (const auto& animation : animations_) {
      known += (known.empty() ? "" : ", ") + animation->name;
    }
    TRACE("no animation called \"", name, "\" (this sprite has: ", known.empty() ? "none" : known,
          ")");
    return;
  }
  // stop marks the outgoing animation finished, so a later play of it starts over even without
  // force.
  if (curAnim_ && curAnim_ != next) curAnim_->stop();
  curAnim_ = next;
  // An animation with delay 0 finishes inside play, and update never reports it, so its callback
  // has to be fired here.
  if (next->play(force, reversed, frame) && next->finished) fireFinish();
}

void AnimationController::pause() {
  if (curAnim_) curAnim_->pause();
}

void AnimationController::resume() {
  if (curAnim_) curAnim_->resume();
}

void AnimationController::stop() {
  if (curAnim_) curAnim_->stop();
}

void AnimationController::reset() {
  if (curAnim_) curAnim_->reset();
}

Animation* AnimationController::getByName(std::string_view name) const {
  for (const auto& animation : animations_) {
    if (animation->name == name) return animation.get();
  }
  return nullptr;
}

void AnimationController::destroyAnimations() {
  // curAnim_ is a borrowed pointer into animations_ and must not outlast the elements freed below.
  curAnim_ = nullptr;
  frameIndex_ = 0;
  animations_.clear();
}

void AnimationController::setFrameIndex(int index) {
  const int count = source_.frameCount();
  // Also keeps the remainder below from dividing by zero.
  if (count <= 0) return;
  // Wraps in both directions: with 4 frames, 5 shows frame 1 and -1 shows frame 3. The current
  // animation is not stopped, so its next step replaces this frame.
  showFrame(((index % count) + count) % count);
}

std::string AnimationController::frameName() const {
  if (frameIndex_ < 0 || frameIndex_ >= source_.frameCount()) return {};
  return std::string(source_.frameName(frameIndex_));
}

void AnimationController::setFrameName(std::string_view name) {
  for (int i = 0; i < source_.frameCount(); ++i) {
    if (source_.frameName(i) == name) {
      setFrameIndex(i);
      return;
    }
  }
  TRACE("no frame called \"", name, "\"");
}

void AnimationController::randomFrame() {
  // Released first, or the next step of the animation would replace the random frame.
  if (curAnim_) curAnim_->stop();
  curAnim_ = nullptr;
  const int count = source_.frameCount();
  if (count > 0) setFrameIndex(G::random().int_(0, count - 1));
}

void AnimationController::update(double elapsed) {
  if (curAnim_ && curAnim_->update(elapsed)) fireFinish();
}

void AnimationController::showFrame(int index) {
  // An animation without frames reports -1; the picture shown last then stays.
  if (index < 0) return;
  frameIndex_ = index;
  source_.showFrame(index);
}

// Needs curAnim_ to be set, which play and update both ensure before they call it.
void AnimationController::fireFinish() {
  if (!finishCallback) return;
  // The callback may play or replace animations, or replace itself, so it
  // runs on a share of itself and a copy of the name.
  const FinishCallback callback = finishCallback;
  const std::string finishedName = curAnim_->name;
  callback(finishedName);
}

}  // namespace flx
