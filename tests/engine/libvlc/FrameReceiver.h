/*
 * Adapts libvlc's C callbacks to one object: attach registers static functions with the receiver
 * as their opaque pointer, and each casts it back. They update the log, frame buffer, size and
 * counters under one mutex, and the getters return copies taken under the same mutex, so a test
 * can read during playback. That mutex stays locked from the lock callback to the unlock callback,
 * which keeps readers away from a half-written frame.
 */
#pragma once
// A minimal receiver of the video callbacks and player events, as the video
// bridge would be: it asks for RV32 at the decoded size (the size the format
// callback offers may be padded), keeps one buffer, and records what arrives
// in order.
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

#include "libvlc/Api.h"

namespace vlc::test {

class FrameReceiver {
 public:
  // Call this before play, or early events are missed. The library gets a raw pointer to this
  // object, so the receiver must outlive the callbacks.
  void attach(Api& api, Player* player) {
    api_ = &api;
    player_ = player;
    api.videoSetFormatCallbacks(player, &FrameReceiver::format, &FrameReceiver::cleanup);
    api.videoSetCallbacks(player, &FrameReceiver::lock, &FrameReceiver::unlock, &FrameReceiver::display, this);
    EventManager* events = api.playerEventManager(player);
    for (libvlc_event_type_t type : {libvlc_MediaPlayerOpening, libvlc_MediaPlayerPlaying, libvlc_MediaPlayerPaused,
                                     libvlc_MediaPlayerStopped, libvlc_MediaPlayerEndReached,
                                     libvlc_MediaPlayerEncounteredError, libvlc_MediaPlayerTimeChanged}) {
      api.eventAttach(events, type, &FrameReceiver::onEvent, this);
    }
  }

  /// Waits until EndReached, Stopped or EncounteredError arrived; false
  /// when none did in time (only the real library needs the deadline).
  template <typename Duration>
  bool waitForEnd(Duration deadline) {
    std::unique_lock guard(mutex_);
    // The predicate makes an end that came before this call return at once, and makes spurious
    // wake-ups go back to waiting.
    return changed_.wait_for(guard, deadline, [&] { return ended_; });
  }

  std::vector<std::string> log() const {
    std::lock_guard guard(mutex_);
    return log_;
  }
  int frames() const {
    std::lock_guard guard(mutex_);
    return frames_;
  }
  unsigned width() const {
    std::lock_guard guard(mutex_);
    return width_;
  }
  unsigned height() const {
    std::lock_guard guard(mutex_);
    return height_;
  }
  std::vector<std::uint8_t> pixels() const {
    std::lock_guard guard(mutex_);
    return buffer_;
  }

 private:
  void record(std::string entry) {
    std::lock_guard guard(mutex_);
    log_.push_back(std::move(entry));
  }

  static unsigned format(void** opaque, char* chroma, unsigned* width, unsigned* height, unsigned* pitches,
                         unsigned* lines) {
    // Only this callback receives the address of the opaque pointer, hence the extra dereference.
    auto* self = static_cast<FrameReceiver*>(*opaque);
    std::copy_n("RV32", 4, chroma);
    self->api_->videoGetSize(self->player_, *width, *height);
    // RV32 takes 4 bytes a pixel, and rows are packed: a width of 64 gives a pitch of 256 bytes.
    pitches[0] = *width * 4;
    lines[0] = *height;
    {
      // This scope ends before record is called, because record takes the same non-recursive mutex
      // and would deadlock.
      std::lock_guard guard(self->mutex_);
      self->width_ = *width;
      self->height_ = *height;
      self->buffer_.assign(std::size_t(pitches[0]) * lines[0], 0);
    }
    self->record("format");
    // The return value is the number of picture buffers; zero would tell libvlc that the setup
    // failed.
    return 1;
  }
  static void cleanup(void* opaque) { static_cast<FrameReceiver*>(opaque)->record("cleanup"); }
  static void* lock(void* opaque, void** planes) {
    auto* self = static_cast<FrameReceiver*>(opaque);
    // Locked by hand because unlock, a separate callback, releases it. Until then the log is
    // appended to directly, as record would lock again.
    self->mutex_.lock();
    planes[0] = self->buffer_.data();
    self->log_.push_back("lock");
    // With a single buffer there is no picture to tell apart, so the identifier is null.
    return nullptr;
  }
  static void unlock(void* opaque, void*, void* const*) {
    auto* self = static_cast<FrameReceiver*>(opaque);
    self->log_.push_back("unlock");
    // A frame counts once its pixels are complete, before it is displayed.
    ++self->frames_;
    self->mutex_.unlock();
  }
  static void display(void* opaque, void*) { static_cast<FrameReceiver*>(opaque)->record("display"); }
  static void onEvent(const libvlc_event_t* event, void* opaque) {
    auto* self = static_cast<FrameReceiver*>(opaque);
    std::lock_guard guard(self->mutex_);
    self->log_.push_back(libvlc_event_type_name(event->type));
    if (event->type == libvlc_MediaPlayerEndReached || event->type == libvlc_MediaPlayerStopped ||
        event->type == libvlc_MediaPlayerEncounteredError) {
      // Set under the mutex, so a waiter cannot miss it between its check and its sleep. It is
      // never reset, so a receiver serves one playback.
      self->ended_ = true;
      self->changed_.notify_all();
    }
  }

  Api* api_ = nullptr;
  Player* player_ = nullptr;
  mutable std::mutex mutex_;
  std::condition_variable changed_;
  std::vector<std::string> log_;
  std::vector<std::uint8_t> buffer_;
  unsigned width_ = 0, height_ = 0;
  int frames_ = 0;
  bool ended_ = false;
};

}  // namespace vlc::test
