#pragma once
// The libvlc 3 calls the video bridge makes, as an interface: realApi()
// forwards to the library, FakeApi (libvlc_fake/FakeApi.h, for the tests
// and the benchmarks) plays a synthetic video on its own thread with the
// same callbacks and events, so the bridge can be tested without the
// library, a display or a sound card.
//
// Handles are opaque; each implementation knows what they point at. The
// frame and event callbacks keep libvlc's own signatures so the real binding
// hands them straight to the library.
#include <cstdint>
#include <string>
#include <vector>

#include <vlc/vlc.h>

namespace vlc {

struct Instance;
struct Media;
struct Player;
struct EventManager;

class Api {
 public:
  virtual ~Api() = default;

  virtual Instance* newInstance(const std::vector<std::string>& args) = 0;
  virtual void releaseInstance(Instance* instance) = 0;

  /// `location` is a URI (see fileUri in Uri.h); null when it cannot be made.
  virtual Media* mediaNewLocation(Instance* instance, const std::string& location) = 0;
  virtual Media* mediaNewPath(Instance* instance, const std::string& path) = 0;
  /// Starts reading the media's metadata (duration) from a local file.
  virtual void mediaParse(Media* media) = 0;
  virtual void mediaAddOption(Media* media, const std::string& option) = 0;
  /// Milliseconds, −1 while unknown.
  virtual std::int64_t mediaGetDuration(Media* media) = 0;
  virtual void mediaRelease(Media* media) = 0;

  virtual Player* playerNewFromMedia(Media* media) = 0;
  virtual void playerSetMedia(Player* player, Media* media) = 0;
  virtual void playerRelease(Player* player) = 0;
  /// 0 on success, −1 on error.
  virtual int play(Player* player) = 0;
  /// Synchronous: no frame callback runs after it returns.
  virtual void stop(Player* player) = 0;
  /// Toggles between paused and playing.
  virtual void pause(Player* player) = 0;
  virtual void setPause(Player* player, bool paused) = 0;
  virtual bool isPlaying(Player* player) = 0;
  virtual std::int64_t getTime(Player* player) = 0;
  virtual void setTime(Player* player, std::int64_t ms) = 0;
  virtual std::int64_t getLength(Player* player) = 0;
  virtual void setPosition(Player* player, float position) = 0;
  virtual float getFps(Player* player) = 0;
  virtual void setFullscreen(Player* player, bool fullscreen) = 0;

  virtual void videoSetCallbacks(Player* player, libvlc_video_lock_cb lock, libvlc_video_unlock_cb unlock,
                                 libvlc_video_display_cb display, void* opaque) = 0;
  virtual void videoSetFormatCallbacks(Player* player, libvlc_video_format_cb format,
                                       libvlc_video_cleanup_cb cleanup) = 0;
  /// The decoded size of the first video track; false while none is known.
  virtual bool videoGetSize(Player* player, unsigned& width, unsigned& height) = 0;

  /// 0..100 is the normal range; 0 on success, −1 when out of range.
  virtual int audioSetVolume(Player* player, int volume) = 0;
  virtual int audioGetVolume(Player* player) = 0;

  virtual EventManager* playerEventManager(Player* player) = 0;
  /// 0 on success.
  virtual int eventAttach(EventManager* events, libvlc_event_type_t type, libvlc_callback_t callback,
                          void* userData) = 0;
  virtual void eventDetach(EventManager* events, libvlc_event_type_t type, libvlc_callback_t callback,
                           void* userData) = 0;
};

/// The binding to the system's libvlc.
Api& realApi();

}  // namespace vlc
