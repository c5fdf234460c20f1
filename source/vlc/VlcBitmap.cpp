#include "vlc/VlcBitmap.h"

#include <algorithm>
#include <bit>
#include <cstdio>
#include <cstring>

#include "flx/core/G.h"
#include "rt/Trace.h"

namespace vlc {
namespace {

// Event slots: where each attached event writes, and what the main thread
// does with it (see checkFlags).
constexpr int kPlaying = 1, kPaused = 2, kStopped = 3, kEndReached = 4, kTimeChanged = 5,
              kPositionChanged = 6, kLengthChanged = 7, kError = 9, kSeekable = 10, kOpening = 11,
              kBuffering = 12, kForward = 13, kBackward = 14;

int slotOf(libvlc_event_type_t type) {
  switch (type) {
    case libvlc_MediaPlayerPlaying: return kPlaying;
    case libvlc_MediaPlayerPaused: return kPaused;
    case libvlc_MediaPlayerStopped: return kStopped;
    case libvlc_MediaPlayerEndReached: return kEndReached;
    case libvlc_MediaPlayerTimeChanged: return kTimeChanged;
    case libvlc_MediaPlayerPositionChanged: return kPositionChanged;
    case libvlc_MediaPlayerLengthChanged: return kLengthChanged;
    case libvlc_MediaPlayerEncounteredError: return kError;
    case libvlc_MediaPlayerSeekableChanged: return kSeekable;
    case libvlc_MediaPlayerNothingSpecial:
    case libvlc_MediaPlayerOpening:
    case libvlc_MediaPlayerPausableChanged:
    case libvlc_MediaPlayerTitleChanged: return kOpening;
    case libvlc_MediaPlayerBuffering: return kBuffering;
    case libvlc_MediaPlayerForward: return kForward;
    case libvlc_MediaPlayerBackward: return kBackward;
    default: return -1;
  }
}

// Playing is attached twice, so each start arrives twice.
constexpr libvlc_event_type_t kAttachedEvents[] = {
    libvlc_MediaPlayerPlaying,         libvlc_MediaPlayerSnapshotTaken,   libvlc_MediaPlayerTimeChanged,
    libvlc_MediaPlayerPlaying,         libvlc_MediaPlayerPaused,          libvlc_MediaPlayerStopped,
    libvlc_MediaPlayerEndReached,      libvlc_MediaPlayerPositionChanged, libvlc_MediaPlayerLengthChanged,
    libvlc_MediaPlayerEncounteredError, libvlc_MediaPlayerPausableChanged, libvlc_MediaPlayerSeekableChanged,
};

// A decoder that claims a larger picture than any texture could show is
// damaged; no buffers are made for it.
constexpr unsigned kLargestSide = 8192;

// How often the main thread copies a frame: only when more than this many
// milliseconds have passed since the last copy.
constexpr std::int64_t kCopyInterval = 28;

// RV32 is B, G, R and a padding byte in memory, the bitmap R, G, B, A: a
// little-endian word 0xXXRRGGBB becomes 0xFFBBGGRR, opaque whatever the
// padding holds. Whole words at a time, so the compiler vectorises it.
static_assert(std::endian::native == std::endian::little, "the frame conversion reads little-endian words");
void convertRow(const std::uint8_t* __restrict source, std::uint8_t* __restrict target, int pixels) {
  for (int x = 0; x < pixels; ++x) {
    std::uint32_t word;
    std::memcpy(&word, source + 4 * x, 4);
    const std::uint32_t converted = 0xFF000000u | ((word & 0xFFu) << 16) | (word & 0xFF00u) | ((word >> 16) & 0xFFu);
    std::memcpy(target + 4 * x, &converted, 4);
  }
}

}  // namespace

const std::vector<std::string> VlcBitmap::instanceArguments = {
    "--drop-late-frames", "--ignore-config", "--intf",  "dummy",   "--no-disable-screensaver",
    "--no-snapshot-preview", "--no-stats",   "--no-video-title-show", "--text-renderer", "dummy",
    "--quiet",            "--no-xlib",       "--verbose=2"};

const std::vector<std::string> VlcBitmap::mediaOptions = {
    ":hwdec=vaapi", ":ffmpeg-hw", ":avcodec-hw=dxva2.lo", ":avcodec-hw=any",
    ":avcodec-hw=dxva2", "--avcodec-hw=dxva2", ":avcodec-hw=vaapi"};

VlcBitmap::VlcBitmap(Api& api) : api_(api), native_(std::make_unique<Native>(api)) {
  native_->flags[0] = -1;
}

VlcBitmap::~VlcBitmap() { dispose(); }

void VlcBitmap::Native::setNativeVolume(float newVolume) {
  const float capped = std::min(newVolume, 255.0f);
  volume = capped;
  if (player) api.audioSetVolume(player, static_cast<int>(capped));
}

void VlcBitmap::onAddedToStage() {
  if (isDisposed || native_->instance) return;
  native_->instance = api_.newInstance(instanceArguments);
  if (!native_->instance) TRACE("VLC ERROR - the video library could not start (are its plugins installed?)");
}

void VlcBitmap::set_volume(double newVolume) {
  volume_ = newVolume;
  setVolume(newVolume);
}

void VlcBitmap::setVolume(double newVolume) {
  if (initComplete) native_->setNativeVolume(static_cast<float>(newVolume * 100));
}

void VlcBitmap::set_width(double width) {
  _width = width;
  displayWidth = width;
}

void VlcBitmap::set_height(double height) {
  _height = height;
  displayHeight = height;
}

bool VlcBitmap::setPath(const std::string& location) {
  std::printf("set location: %s\n", location.c_str());
  std::fflush(stdout);
  Native& n = *native_;
  n.location = location;
  n.media = api_.mediaNewLocation(n.instance, location);
  if (!n.media) return false;
  n.player = api_.playerNewFromMedia(n.media);
  if (!n.player) return false;
  api_.mediaParse(n.media);
  for (const std::string& option : mediaOptions) api_.mediaAddOption(n.media, option);
  api_.mediaAddOption(n.media, "input-repeat=" + std::to_string(n.repeat));
  return true;
}

void VlcBitmap::play(const std::optional<std::string>& location) {
  if (isDisposed) return;
  Native& n = *native_;
  n.repeat = repeat;
  if (location) {
    releasePlayback();
    if (!n.instance) {
      failed("no video library to play " + *location);
      return;
    }
    if (!setPath(*location)) {
      failed("cannot open " + *location);
      return;
    }
    {
      std::lock_guard lock(n.frameMutex);
      n.frameBufferA.clear();
      n.frameBufferB.clear();
      n.frameWidth = n.frameHeight = n.framePitch = 0;
    }
    if (!inWindow) {
      api_.videoSetFormatCallbacks(n.player, &VlcBitmap::formatCallback, &VlcBitmap::cleanupCallback);
      api_.videoSetCallbacks(n.player, &VlcBitmap::lockCallback, &VlcBitmap::unlockCallback,
                             &VlcBitmap::displayCallback, &n);
    }
    n.eventManager = api_.playerEventManager(n.player);
    attachEvents();
    if (api_.play(n.player) != 0) failed("cannot play " + *location);
    if (inWindow) {
      api_.setFullscreen(n.player, fullscreen);
    } else {
      api_.audioSetVolume(n.player, 0);
    }
  } else if (n.player) {
    api_.play(n.player);
  }
  call(onPlay);
}

void VlcBitmap::attachEvents() {
  for (libvlc_event_type_t type : kAttachedEvents) {
    api_.eventAttach(native_->eventManager, type, &VlcBitmap::onVlcEvent, native_.get());
  }
}

void VlcBitmap::releasePlayback() {
  Native& n = *native_;
  if (n.player) api_.stop(n.player);
  if (n.eventManager) {
    for (libvlc_event_type_t type : kAttachedEvents) {
      api_.eventDetach(n.eventManager, type, &VlcBitmap::onVlcEvent, &n);
    }
  }
  n.eventManager = nullptr;
  if (n.player) api_.playerRelease(n.player);
  n.player = nullptr;
  if (n.media) api_.mediaRelease(n.media);
  n.media = nullptr;
}

void VlcBitmap::failed(const std::string& what) {
  TRACE("VLC ERROR - ", what);
  native_->flags[kError] = 1;
}

void VlcBitmap::stop() {
  if (isDisposed) return;
  isPlaying = false;
  api_.stop(native_->player);
  call(onStop);
}

void VlcBitmap::pause() {
  if (isDisposed) return;
  isPlaying = false;
  api_.pause(native_->player);
  call(onPause);
}

void VlcBitmap::resume() {
  if (isDisposed) return;
  isPlaying = true;
  // Pausing again toggles back to playing.
  api_.pause(native_->player);
  call(onResume);
}

void VlcBitmap::seek(double position) {
  if (isDisposed) return;
  api_.setPosition(native_->player, static_cast<float>(position));
  call(onSeek);
}

void VlcBitmap::dispose() {
  if (isDisposed) return;
  isDisposed = true;
  isPlaying = false;
  releasePlayback();
  if (native_->instance) api_.releaseInstance(native_->instance);
  native_->instance = nullptr;
  onVideoReady = onPlay = onStop = onPause = onResume = onSeek = onBuffer = onProgress = onOpening =
      onComplete = onError = nullptr;
}

double VlcBitmap::getFPS() { return initComplete && !isDisposed ? api_.getFps(native_->player) : 0; }

int VlcBitmap::getVolume() { return initComplete && !isDisposed ? api_.audioGetVolume(native_->player) : 0; }

int VlcBitmap::getTime() { return native_->player ? static_cast<int>(api_.getTime(native_->player)) : 0; }

void VlcBitmap::enterFrame() {
  if (isDisposed) return;
  checkFlags();
  if (!isDisposed) render();
}

bool VlcBitmap::takeFlag(int slot) { return native_->flags[static_cast<std::size_t>(slot)].exchange(-1) == 1; }

bool VlcBitmap::call(const Callback& callback) {
  if (callback) {
    // A callback may dispose the bitmap, which clears the callbacks.
    const Callback running = callback;
    running();
  }
  return !isDisposed;
}

bool VlcBitmap::handleFlag(int slot, void (VlcBitmap::*status)()) {
  if (takeFlag(slot)) (this->*status)();
  return !isDisposed;
}

void VlcBitmap::checkFlags() {
  if (isDisposed) return;
  if (!handleFlag(kPlaying, &VlcBitmap::statusOnPlaying)) return;
  // Playing may have come frames before the size it waits for.
  startPlayback();
  if (isDisposed) return;
  if (!handleFlag(kPaused, &VlcBitmap::statusOnPaused) || !handleFlag(kStopped, &VlcBitmap::statusOnStopped) ||
      !handleFlag(kEndReached, &VlcBitmap::statusOnEndReached)) {
    return;
  }
  // A level, not an event: it keeps the last time reported.
  const int reportedTime = native_->flags[kTimeChanged].load();
  if (reportedTime != -1) {
    statusOnTimeChanged(reportedTime);
    if (!call(onProgress)) return;
  }
  if (!handleFlag(kError, &VlcBitmap::statusOnError) || !handleFlag(kSeekable, &VlcBitmap::statusOnSeekableChanged) ||
      !handleFlag(kOpening, &VlcBitmap::statusOnOpening) || !handleFlag(kBuffering, &VlcBitmap::statusOnBuffering)) {
    return;
  }
  handleFlag(kForward, &VlcBitmap::statusOnForward);
  handleFlag(kBackward, &VlcBitmap::statusOnBackward);
}

void VlcBitmap::statusOnOpening() { call(onOpening); }

void VlcBitmap::statusOnBuffering() { call(onBuffer); }

void VlcBitmap::statusOnPlaying() {
  if (isDisposed) return;
  playingReported_ = true;
  // Each start is heard at the volume last set (play silenced it).
  native_->setNativeVolume(native_->volume);
  startPlayback();
}

void VlcBitmap::startPlayback() {
  if (isDisposed || !playingReported_ || initComplete) return;
  // The library reports Playing before it has asked for a frame format. In
  // window mode it asks for none: the library shows the video itself.
  if (!inWindow) {
    std::lock_guard lock(native_->frameMutex);
    if (native_->frameWidth == 0) return;
  }
  isPlaying = true;
  initComplete = true;
  videoInitComplete();
}

void VlcBitmap::statusOnPaused() {
  isPlaying = false;
  call(onPause);
}

void VlcBitmap::statusOnStopped() {
  isPlaying = false;
  call(onStop);
}

void VlcBitmap::statusOnEndReached() {
  isPlaying = false;
  // A file the library cannot read at all also just "ends".
  if (!initComplete) TRACE("VLC ERROR - ", native_->location, " ended without showing a picture");
  call(onComplete);
}

void VlcBitmap::statusOnTimeChanged(int newTime) { time = newTime; }

void VlcBitmap::statusOnSeekableChanged() { call(onSeek); }

void VlcBitmap::statusOnError() {
  TRACE("VLC ERROR - File not found? (", native_->location, ")");
  call(onError);
}

void VlcBitmap::videoInitComplete() {
  Native& n = *native_;
  if (inWindow) {
    // No frames come here; the size is what the library knows of it now.
    unsigned width = 0, height = 0;
    api_.videoGetSize(n.player, width, height);
    videoWidth = static_cast<int>(width);
    videoHeight = static_cast<int>(height);
  } else {
    std::lock_guard lock(n.frameMutex);
    videoWidth = static_cast<int>(n.frameWidth);
    videoHeight = static_cast<int>(n.frameHeight);
  }
  duration = static_cast<double>(api_.mediaGetDuration(n.media));
  length = static_cast<double>(api_.getLength(n.player));
  bitmapData = gfx::Bitmap(videoWidth, videoHeight, 0x00000000);
  displayWidth = _width.value_or(videoWidth);
  displayHeight = _height.value_or(videoHeight);
  n.setNativeVolume(static_cast<float>(volume_ * 100));
  call(onVideoReady);
}

void VlcBitmap::render() {
  const std::int64_t now = flx::G::displayList().timerMs();
  if (now - oldTime_ <= kCopyInterval) return;
  oldTime_ = now;
  if (!isPlaying) return;
  Native& n = *native_;
  std::lock_guard lock(n.frameMutex);
  // The buffer the library was handed last holds the newest whole frame.
  const std::vector<std::uint8_t>& frame = n.nextIsA ? n.frameBufferB : n.frameBufferA;
  if (frame.empty()) return;
  // By the size and pitch the format callback chose.
  const int rows = std::min(static_cast<int>(n.frameHeight), bitmapData.height());
  const int columns = std::min(static_cast<int>(n.frameWidth), bitmapData.width());
  for (int y = 0; y < rows; ++y) {
    convertRow(frame.data() + static_cast<std::size_t>(y) * n.framePitch,
               bitmapData.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(bitmapData.pitch()), columns);
  }
  ++framesCopied;
}

void VlcBitmap::onVlcEvent(const libvlc_event_t* event, void* opaque) {
  auto& n = *static_cast<Native*>(opaque);
  const int slot = slotOf(event->type);
  if (slot < 0) return;
  int value = 1;
  switch (event->type) {
    case libvlc_MediaPlayerTimeChanged: value = static_cast<int>(event->u.media_player_time_changed.new_time); break;
    case libvlc_MediaPlayerPositionChanged:
      value = static_cast<int>(event->u.media_player_position_changed.new_position);
      break;
    case libvlc_MediaPlayerLengthChanged:
      value = static_cast<int>(event->u.media_player_length_changed.new_length);
      break;
    default: break;
  }
  // Only the slot: a call back into the library from its event thread,
  // which holds the event lock, could deadlock against the main thread's
  // calls, which take the same locks the other way round.
  n.flags[static_cast<std::size_t>(slot)] = value;
}

unsigned VlcBitmap::formatCallback(void** opaque, char* chroma, unsigned* width, unsigned* height,
                                   unsigned* pitches, unsigned* lines) {
  auto& n = *static_cast<Native*>(*opaque);
  // The size offered may be padded to the decoder's blocks; the buffers
  // take the decoded size, and the frame is copied by what is chosen here.
  unsigned decodedWidth = 0, decodedHeight = 0;
  if (n.api.videoGetSize(n.player, decodedWidth, decodedHeight)) {
    *width = decodedWidth;
    *height = decodedHeight;
  }
  std::memcpy(chroma, "RV32", 4);
  pitches[0] = *width * 4;
  lines[0] = *height;
  const bool usable = *width > 0 && *height > 0 && *width <= kLargestSide && *height <= kLargestSide;
  if (!usable) {
    TRACE("VLC ERROR - ", n.location, " has frames of ", *width, " x ", *height, ", which cannot be shown (", kLargestSide,
          " pixels a side at most); it plays without picture");
  }
  std::lock_guard lock(n.frameMutex);
  const std::size_t size = usable ? std::size_t(pitches[0]) * lines[0] : 0;
  n.frameBufferA.assign(size, 0);
  n.frameBufferB.assign(size, 0);
  n.frameWidth = usable ? *width : 0;
  n.frameHeight = usable ? *height : 0;
  n.framePitch = usable ? pitches[0] : 0;
  return usable ? 1 : 0;
}

void VlcBitmap::cleanupCallback(void*) {}

void* VlcBitmap::lockCallback(void* opaque, void** planes) {
  auto& n = *static_cast<Native*>(opaque);
  n.frameMutex.lock();
  planes[0] = (n.nextIsA ? n.frameBufferA : n.frameBufferB).data();
  n.nextIsA = !n.nextIsA;
  return nullptr;
}

void VlcBitmap::unlockCallback(void* opaque, void*, void* const*) {
  static_cast<Native*>(opaque)->frameMutex.unlock();
}

void VlcBitmap::displayCallback(void*, void*) {}

}  // namespace vlc
