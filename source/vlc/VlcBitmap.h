#pragma once
// Plays one video file through the video library and keeps its newest frame
// in a bitmap. The library decodes on its own threads into two frame
// buffers and reports its playback events as integer flags; once per drawn
// frame, on the display list, the bitmap turns the flags into callbacks and
// copies the newest frame (at most every 29 ms). In window mode the library
// shows the video in a window of its own and delivers no frames; the bitmap
// still turns its events into callbacks and sets its volume.
//
// The bitmap must be on the display list (G::displayList()) before play:
// its library instance is made when it gets there. dispose stops playback
// and releases every library object; afterwards no callback runs.
#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "flx/display/DisplayList.h"
#include "gfx/Bitmap.h"
#include "libvlc/Api.h"

namespace vlc {

class VlcBitmap : public flx::DisplayObject {
 public:
  using Callback = std::function<void()>;

  explicit VlcBitmap(Api& api = realApi());
  /// Disposes: the library never calls into a freed bitmap.
  ~VlcBitmap() override;

  /// The decoded size, known once playback has started.
  int videoWidth = 0;
  int videoHeight = 0;
  /// Handed to the media as "input-repeat" (−1 repeats for ever).
  int repeat = 0;
  /// Milliseconds; −1 when the library does not know.
  double duration = 0;
  double length = 0;
  /// The library opens a window of its own instead of delivering frames.
  bool inWindow = false;
  /// In window mode, ask the library for full screen.
  bool fullscreen = false;
  /// Playback has started and the bitmap has the video's size.
  bool initComplete = false;
  bool isDisposed = false;
  /// Frames are being copied.
  bool isPlaying = false;
  /// The last play time the library reported, in ms.
  int time = 0;

  Callback onVideoReady, onPlay, onStop, onPause, onResume, onSeek, onBuffer, onProgress, onOpening,
      onComplete, onError;

  /// The newest copied frame: opaque ARGB of the video's size.
  gfx::Bitmap bitmapData;
  /// Counts the frames copied into bitmapData, so a reader can tell a new
  /// one from the one it has.
  std::uint64_t framesCopied = 0;

  /// The volume property, 0..1 as the caller sees it: set_volume stores it
  /// and, once playing, gives the library volume × 100 (at most 255).
  double get_volume() const { return volume_; }
  void set_volume(double volume);
  /// Gives the library volume × 100 once playing, leaving the stored
  /// volume as it is.
  void setVolume(double volume);

  /// The display size the owner asked for; absent until it asks.
  std::optional<double> _width, _height;
  /// The size the bitmap is shown at: what the owner asked for, else the
  /// video's size once playback starts.
  double displayWidth = 0, displayHeight = 0;
  /// The size the owner asked for, 0 when it asked for none.
  double get_width() const { return _width.value_or(0); }
  double get_height() const { return _height.value_or(0); }
  /// Asks for a display size; the bitmap is shown at it from now on.
  void set_width(double width);
  void set_height(double height);

  /// Opens `location` (a URI) and plays it; without one, resumes the
  /// player there is.
  void play(const std::optional<std::string>& location = std::nullopt);
  void stop();
  void pause();
  void resume();
  /// Position 0..1.
  void seek(double position);
  /// Stops playback, releases the library's objects and clears the
  /// callbacks; from then on no call reaches the library. Harmless when
  /// repeated.
  void dispose();

  /// Frames per second and native volume, 0 until playing.
  double getFPS();
  int getVolume();
  int getTime();

  void onAddedToStage() override;
  /// The per-frame work: the events, then the frame copy.
  void enterFrame() override;

  // What the main thread does with each of the library's events; the
  // per-frame work calls them for the events that arrived.
  void statusOnOpening();
  void statusOnBuffering();
  /// The start of playback, once: in frame mode as soon as the format
  /// callback has given the size, which may be frames later.
  void statusOnPlaying();
  void statusOnPaused();
  void statusOnStopped();
  void statusOnEndReached();
  void statusOnTimeChanged(int newTime);
  void statusOnSeekableChanged();
  void statusOnError();
  void statusOnPositionChanged() {}
  void statusOnForward() {}
  void statusOnBackward() {}

  /// The instance arguments and media options the library is given.
  static const std::vector<std::string> instanceArguments;
  static const std::vector<std::string> mediaOptions;

 private:
  // What the library's threads share with the main thread. The library
  // gets its address as the opaque value of every callback.
  struct Native {
    explicit Native(Api& api) : api(api) {}
    Api& api;
    /// Event slots by the table in slotOf; −1 is "nothing pending".
    std::array<std::atomic<int>, 16> flags{};
    Instance* instance = nullptr;
    Media* media = nullptr;
    Player* player = nullptr;
    EventManager* eventManager = nullptr;
    int repeat = 0;
    /// The volume last handed to the library; main thread only.
    float volume = 1.0f;
    /// What is playing, for the library's threads to name; set before the
    /// player starts.
    std::string location;

    // The frame exchange, guarded by frameMutex: the library holds it while
    // it writes a frame, the format callback while it replaces the
    // buffers, the main thread while it reads one.
    std::mutex frameMutex;
    std::vector<std::uint8_t> frameBufferA, frameBufferB;
    bool nextIsA = false;
    /// As the format callback chose; 0 until it ran.
    unsigned frameWidth = 0, frameHeight = 0, framePitch = 0;

    void setNativeVolume(float volume);
  };

  static void onVlcEvent(const libvlc_event_t* event, void* opaque);
  static unsigned formatCallback(void** opaque, char* chroma, unsigned* width, unsigned* height,
                                 unsigned* pitches, unsigned* lines);
  static void cleanupCallback(void* opaque);
  static void* lockCallback(void* opaque, void** planes);
  static void unlockCallback(void* opaque, void* picture, void* const* planes);
  static void displayCallback(void* opaque, void* picture);

  /// Makes the media and its player for `location`; false when the
  /// library cannot.
  bool setPath(const std::string& location);
  void attachEvents();
  void releasePlayback();
  /// Reads and clears the one-shot slot; true when it was set.
  bool takeFlag(int slot);
  /// Runs `status` when the one-shot slot was set; false when the bitmap
  /// was disposed by it.
  bool handleFlag(int slot, void (VlcBitmap::*status)());
  /// Runs `callback` when set; false when the bitmap was disposed by it.
  bool call(const Callback& callback);
  void checkFlags();
  /// Starts playback once the library has reported Playing and, in frame
  /// mode, the format callback has given the size.
  void startPlayback();
  void videoInitComplete();
  void render();
  /// A failure of the library: reported by the next checkFlags.
  void failed(const std::string& what);

  Api& api_;
  std::unique_ptr<Native> native_;
  double volume_ = 1.0;
  bool playingReported_ = false;
  std::int64_t oldTime_ = 0;
};

}  // namespace vlc
