/*
 * Steps through a list of frame indices over time and pushes the index to show to its controller.
 * play resets the timer and picks the starting position, update turns elapsed time into calls of
 * advance, and setCurFrame clamps the position and changes the picture.
 */
#include "flx/display/Animation.h"

#include <algorithm>
#include <utility>

#include "flx/display/AnimationController.h"

namespace flx {

Animation::Animation(AnimationController& parent, std::string name, std::vector<int> frames,
                     double frameRate, bool looped, bool flipX, bool flipY)
    : name(std::move(name)),
      frames(std::move(frames)),
      looped(looped),
      flipX(flipX),
      flipY(flipY),
      parent_(parent) {
  setFrameRate(frameRate);
}

void Animation::setFrameRate(double frameRate) {
  frameRate_ = frameRate;
  // Delay 0 marks a still picture: play finishes it at once and update skips it.
  delay_ = frameRate > 0 ? 1.0 / frameRate : 0.0;
}

void Animation::setCurFrame(int frame) {
  curFrame_ = std::clamp(frame, 0, std::max(0, numFrames() - 1));
  parent_.showFrame(frameIndex());
}

int Animation::frameIndex() const {
  if (frames.empty()) return -1;
  return frames[static_cast<std::size_t>(std::min(curFrame_, numFrames() - 1))];
}

bool Animation::play(bool force, bool reversed, int frame) {
  // Asking again for a running animation in the same direction lets it run on; force restarts it.
  if (!force && !finished && reversed == reversed_) return false;
  reversed_ = reversed;
  paused = false;
  timer_ = 0;
  finished = delay_ == 0;
  const int last = std::max(0, numFrames() - 1);
  const int clamped = std::clamp(frame, 0, last);
  // Counted from the end where play starts: reversed over 5 frames, frame 1 begins at position 3.
  setCurFrame(reversed ? last - clamped : clamped);
  return true;
}

bool Animation::update(double elapsed) {
  if (delay_ == 0 || finished || paused) return false;
  timer_ += elapsed;
  // Strictly greater: a frame is shown for a full delay before the next one,
  // so an n-frame run finishes n delays after it started.
  while (timer_ > delay_ && !finished) {
    // The remainder carries over: delay 0.1 and elapsed 0.25 advance twice and leave 0.05.
    timer_ -= delay_;
    advance();
  }
  // True just in the update that ends the run, as later ones return early.
  return finished;
}

void Animation::advance() {
  const int last = numFrames() - 1;
  if (last < 0) {
    finished = true;
    return;
  }
  const bool atEnd = reversed_ ? curFrame_ == 0 : curFrame_ == last;
  if (atEnd) {
    if (looped) {
      setCurFrame(reversed_ ? last : 0);
    } else {
      finished = true;
    }
    return;
  }
  setCurFrame(curFrame_ + (reversed_ ? -1 : 1));
}

void Animation::stop() {
  finished = true;
  paused = true;
}

void Animation::reset() {
  stop();
  setCurFrame(reversed_ ? numFrames() - 1 : 0);
}

}  // namespace flx
