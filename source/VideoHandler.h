#pragma once
// A sprite that shows a video: it plays the file through a video bridge kept
// hidden on the display list, copies the bridge's frames into its own
// graphic up to MAX_FPS times a second, lets the video's volume follow the
// engine's master volume (or stay silent while muted), lets ACCEPT skip
// when allowed, and calls its finish callback once, when the video ends,
// fails or is skipped.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "flx/display/Sprite.h"
#include "vlc/VlcBitmap.h"

class VideoHandler : public flx::Sprite {
 public:
  using FinishCallback = std::function<void()>;

  /// The most frame copies per second.
  static constexpr int MAX_FPS = 60;

  /// Plays through `api` (the real library unless a test gives another).
  explicit VideoHandler(double x = 0, double y = 0, vlc::Api& api = vlc::realApi());
  ~VideoHandler() override;

  /// ACCEPT skips the video.
  bool skipable = false;
  /// The video plays silent.
  bool muted = false;
  /// Frame copying is suspended.
  bool paused = false;
  /// Playback was started; the bridge has not reported its video size yet.
  bool waitingStart = false;
  /// The graphic has the video's size; frames are copied.
  bool startDrawing = false;
  /// Seconds since the last frame copy.
  double frameCount = 0;
  std::shared_ptr<vlc::VlcBitmap> vlcBitmap;

  void playMP4(const std::string& location, FinishCallback finishCallback, bool repeat = false,
               bool skipable = false);
  void playDesktopMP4(const std::string& location, FinishCallback finishCallback, bool repeat, bool skipable,
                      bool inWindow, bool fullscreen);
  /// The location the library is given for `name`: a URI ("file://...",
  /// "http...") unchanged, any other name as the file it names from the
  /// working directory, a percent-encoded "file://" URI.
  static std::string checkFile(const std::string& name);

  void pause();
  void resume();
  /// Stops and disposes the bridge and takes it off the display list.
  void vlcClean();

  void update(double elapsed) override;
  void destroy() override;

 private:
  void onVLCVideoReady();
  /// The end, a failure or a skip: the finish callback (once), then the
  /// clean-up.
  void finish();
  /// The bridge's newest frame into this sprite's pixels, unscaled.
  void copyFrame();

  vlc::Api& api_;
  FinishCallback finishCallback_;
  /// The bridge's frame count at the last copy: an unchanged frame is not
  /// copied again.
  std::uint64_t framesShown_ = 0;
};
