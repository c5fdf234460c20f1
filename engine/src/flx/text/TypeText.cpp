/*
 * Types a string out and can erase it again: update() adds elapsed time to timer_, turns whole
 * delays into a change of length_, and shows that many bytes of finalText_. start() begins the
 * typing; once the full text is out, onComplete() runs the callback and, with autoErase, sets up a
 * wait after which update() shrinks the text to nothing.
 */
#include "flx/text/TypeText.h"

#include <cmath>
#include <string_view>
#include <utility>

#include "flx/core/G.h"
#include "flx/core/Random.h"
#include "flx/sound/Sound.h"

namespace flx {

TypeText::TypeText(double x, double y, double fieldWidth, std::string text, int size,
                   bool embeddedFont)
    : Text(x, y, fieldWidth, "", size, embeddedFont), finalText_(std::move(text)) {}

void TypeText::resetText(std::string text) {
  setText("");
  finalText_ = std::move(text);
  typing_ = false;
  erasing_ = false;
  waiting_ = false;
  paused = false;
  length_ = 0;
}

void TypeText::start(double newDelay, bool forceRestart, bool erase, std::function<void()> callback) {
  if (newDelay > 0) delay = newDelay;
  typing_ = true;
  erasing_ = false;
  waiting_ = false;
  paused = false;
  if (forceRestart) {
    setText("");
    length_ = 0;
  }
  autoErase = erase;
  if (callback) completeCallback = std::move(callback);
}

void TypeText::skip() {
  // Only the state changes here; the shown text and the completion follow in the next update().
  if (erasing_ || (waiting_ && autoErase)) {
    length_ = 0;
    waiting_ = false;
    erasing_ = true;
  } else if (typing_) {
    length_ = finalText_.size();
  }
}

void TypeText::update(double elapsed) {
  if (waiting_ && !paused) {
    waitTimer_ -= elapsed;
    if (waitTimer_ <= 0) {
      waiting_ = false;
      erasing_ = true;
    }
  }
  if (!waiting_ && !paused) {
    if (typing_ && length_ < finalText_.size()) timer_ += elapsed;
    if (erasing_ && length_ > 0) timer_ += elapsed;
  }

  // The test for a positive delay also keeps the division and fmod below from dividing by zero.
  const bool grows = typing_ && delay > 0 && timer_ >= delay;
  const bool shrinks = erasing_ && eraseDelay > 0 && timer_ >= eraseDelay;
  if (grows) {
    // With a delay of 0.05 and timer_ at 0.12, two bytes are added and 0.02 is carried into the
    // next step.
    length_ = std::min(finalText_.size(), length_ + static_cast<std::size_t>(timer_ / delay));
    timer_ = std::fmod(timer_, delay);
  }
  if (shrinks) {
    const auto erased = static_cast<std::size_t>(timer_ / eraseDelay);
    // length_ is unsigned, so it is compared first: subtracting too much would wrap round to a
    // huge length.
    length_ = erased >= length_ ? 0 : length_ - erased;
    timer_ = std::fmod(timer_, eraseDelay);
  }
  if (grows || shrinks) playTypingSound();

  setText(std::string_view(finalText_).substr(0, length_));

  // An empty finalText_ completes on the first update after start().
  if (typing_ && !waiting_ && !erasing_ && length_ >= finalText_.size()) onComplete();
  if (erasing_ && length_ == 0) erasing_ = false;

  Text::update(elapsed);
}

void TypeText::playTypingSound() {
  if (sounds.empty()) return;
  if (!finishSounds) {
    for (const auto& sound : sounds) {
      if (sound) sound->stop();
    }
  }
  if (const auto& chosen = G::random().getObject(sounds)) chosen->play(!finishSounds);
}

void TypeText::onComplete() {
  timer_ = 0;
  typing_ = false;
  if (!finishSounds) {
    for (const auto& sound : sounds) {
      if (sound) sound->stop();
    }
  }
  if (completeCallback) completeCallback();
  if (autoErase) {
    // A waitTime of zero or less skips the wait and starts erasing at once.
    waitTimer_ = waitTime;
    waiting_ = waitTime > 0;
    erasing_ = waitTime <= 0;
  }
}

}  // namespace flx
