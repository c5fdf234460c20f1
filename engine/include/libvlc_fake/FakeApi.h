#pragma once
// A stand-in for libvlc that "decodes" a synthetic video on a thread of its
// own, calling the format, lock, unlock, display and cleanup callbacks and
// firing the media-player events in the order the library does:
// Opening, Playing (before the format callback, so the size is not known
// yet), LengthChanged, then per frame lock/unlock/display and TimeChanged,
// PositionChanged, and finally EndReached, or Stopped after stop(), or
// EncounteredError for a video that fails to open.
//
// Frames are delivered as fast as the receiver takes them, not in real time.
// With the gate closed a frame is delivered only per advance(), so a test can
// stop at any point; waitUntilIdle() returns once nothing more happens
// without an outside call. Pixels are RV32 (B, G, R, X in memory) holding
// (x, y, frame index, 255), each byte modulo 256, at the size and pitch the
// format callback chose.
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "libvlc/Api.h"

namespace vlc {

struct FakeVideo {
  unsigned width = 64;
  unsigned height = 48;
  /// The format callback is offered the height plus these lines, as the
  /// library offers a decoder's padded size; videoGetSize gives the real one.
  unsigned paddingLines = 2;
  int frames = 10;
  double fps = 25;
  /// Fires EncounteredError instead of playing, as for a missing file.
  bool failsToOpen = false;
  /// newInstance gives null, as when the library finds no plugins.
  bool failsToStart = false;
};

class FakeApi final : public Api {
 public:
  explicit FakeApi(FakeVideo video = {});
  /// Ends every playback thread without calling back into the receiver.
  ~FakeApi() override;

  /// Every call made, in order, as "name argument..." (e.g.
  /// "mediaAddOption :hwdec=vaapi", "audioSetVolume 0", "format RV32 64x48 256 48").
  std::vector<std::string> calls() const;
  /// The calls made from inside an event callback. The real library holds
  /// its event lock there, so such a call can deadlock against a call from
  /// another thread: a receiver must make none.
  std::vector<std::string> callsFromEventCallbacks() const;
  /// Instances, media and players made and not yet released (a media is
  /// also held by the player made from it).
  int liveObjects() const;

  /// Closed: each frame waits for advance(). Open (the default): frames run.
  void setGate(bool open);
  void advance(int frames = 1);
  /// Blocks until every playback thread has ended or waits for the gate, a
  /// resume or a stop.
  void waitUntilIdle();

  Instance* newInstance(const std::vector<std::string>& args) override;
  void releaseInstance(Instance* instance) override;
  Media* mediaNewLocation(Instance* instance, const std::string& location) override;
  Media* mediaNewPath(Instance* instance, const std::string& path) override;
  void mediaParse(Media* media) override;
  void mediaAddOption(Media* media, const std::string& option) override;
  std::int64_t mediaGetDuration(Media* media) override;
  void mediaRelease(Media* media) override;
  Player* playerNewFromMedia(Media* media) override;
  void playerSetMedia(Player* player, Media* media) override;
  void playerRelease(Player* player) override;
  int play(Player* player) override;
  void stop(Player* player) override;
  void pause(Player* player) override;
  void setPause(Player* player, bool paused) override;
  bool isPlaying(Player* player) override;
  std::int64_t getTime(Player* player) override;
  void setTime(Player* player, std::int64_t ms) override;
  std::int64_t getLength(Player* player) override;
  void setPosition(Player* player, float position) override;
  float getFps(Player* player) override;
  void setFullscreen(Player* player, bool fullscreen) override;
  void videoSetCallbacks(Player* player, libvlc_video_lock_cb lock, libvlc_video_unlock_cb unlock,
                         libvlc_video_display_cb display, void* opaque) override;
  void videoSetFormatCallbacks(Player* player, libvlc_video_format_cb format,
                               libvlc_video_cleanup_cb cleanup) override;
  bool videoGetSize(Player* player, unsigned& width, unsigned& height) override;
  int audioSetVolume(Player* player, int volume) override;
  int audioGetVolume(Player* player) override;
  EventManager* playerEventManager(Player* player) override;
  int eventAttach(EventManager* events, libvlc_event_type_t type, libvlc_callback_t callback,
                  void* userData) override;
  void eventDetach(EventManager* events, libvlc_event_type_t type, libvlc_callback_t callback,
                   void* userData) override;

 private:
  void log(std::string call);
  void run(Player* player);
  void fire(Player* player, libvlc_event_type_t type, std::int64_t value = 0);
  void deliverFrame(Player* player, int frame);
  void endThread(Player* player);
  bool canRun(const Player& player) const;

  FakeVideo video_;
  mutable std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable idleChanged_;
  std::vector<std::string> calls_;
  std::vector<std::string> callsFromEventCallbacks_;
  std::vector<std::unique_ptr<Instance>> instances_;
  std::vector<std::unique_ptr<Media>> media_;
  std::vector<std::unique_ptr<Player>> players_;
  bool gateOpen_ = true;
  int tokens_ = 0;
  bool shuttingDown_ = false;
};

}  // namespace vlc
