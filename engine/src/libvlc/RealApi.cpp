/*
 * Implements the Api interface by forwarding to libvlc. Opaque handles go in, native() turns them
 * into libvlc's own pointers, and results are cast back, so callers never see a libvlc object
 * type. The class keeps no state: whatever lasts between calls lives in the library, and realApi()
 * hands out one shared object. Objects obtained here must go back through the matching release
 * method, and a null handle gives a neutral answer such as null, -1, 0 or false.
 */
#include "libvlc/Api.h"

namespace vlc {
namespace {

// The handle types are only names here and must not be dereferenced; the pointer is really
// libvlc's. One overload per handle type lets the compiler reject a Media passed where a Player
// belongs.
libvlc_instance_t* native(Instance* p) { return reinterpret_cast<libvlc_instance_t*>(p); }
libvlc_media_t* native(Media* p) { return reinterpret_cast<libvlc_media_t*>(p); }
libvlc_media_player_t* native(Player* p) { return reinterpret_cast<libvlc_media_player_t*>(p); }
libvlc_event_manager_t* native(EventManager* p) { return reinterpret_cast<libvlc_event_manager_t*>(p); }

// Every call is guarded: the bridge may hold a null handle when the library
// could not open something, and libvlc does not check.
class RealApi final : public Api {
 public:
  Instance* newInstance(const std::vector<std::string>& args) override {
    std::vector<const char*> argv;
    // These pointers borrow from args, which outlives the call to libvlc_new. The count travels
    // separately, so no closing null entry is needed.
    for (const auto& a : args) argv.push_back(a.c_str());
    return reinterpret_cast<Instance*>(libvlc_new(static_cast<int>(argv.size()), argv.data()));
  }
  void releaseInstance(Instance* instance) override {
    if (instance) libvlc_release(native(instance));
  }

  Media* mediaNewLocation(Instance* instance, const std::string& location) override {
    return instance ? reinterpret_cast<Media*>(libvlc_media_new_location(native(instance), location.c_str()))
                    : nullptr;
  }
  Media* mediaNewPath(Instance* instance, const std::string& path) override {
    return instance ? reinterpret_cast<Media*>(libvlc_media_new_path(native(instance), path.c_str())) : nullptr;
  }
  void mediaParse(Media* media) override {
    // This returns before parsing has finished, so mediaGetDuration() can still answer -1 right
    // afterwards. The -1 here selects the library's default time limit.
    if (media) libvlc_media_parse_with_options(native(media), libvlc_media_parse_local, -1);
  }
  void mediaAddOption(Media* media, const std::string& option) override {
    if (media) libvlc_media_add_option(native(media), option.c_str());
  }
  std::int64_t mediaGetDuration(Media* media) override {
    return media ? libvlc_media_get_duration(native(media)) : -1;
  }
  void mediaRelease(Media* media) override {
    if (media) libvlc_media_release(native(media));
  }

  // The player takes its own reference to the media, so the caller still has to release the one it
  // holds.
  Player* playerNewFromMedia(Media* media) override {
    return media ? reinterpret_cast<Player*>(libvlc_media_player_new_from_media(native(media))) : nullptr;
  }
  void playerSetMedia(Player* player, Media* media) override {
    // Only the player is checked: a null media is passed on as null.
    if (player) libvlc_media_player_set_media(native(player), native(media));
  }
  void playerRelease(Player* player) override {
    if (player) libvlc_media_player_release(native(player));
  }
  int play(Player* player) override { return player ? libvlc_media_player_play(native(player)) : -1; }
  void stop(Player* player) override {
    if (player) libvlc_media_player_stop(native(player));
  }
  // Toggles, so two calls cancel out; setPause() names the wanted state and can be repeated
  // without harm.
  void pause(Player* player) override {
    if (player) libvlc_media_player_pause(native(player));
  }
  void setPause(Player* player, bool paused) override {
    if (player) libvlc_media_player_set_pause(native(player), paused ? 1 : 0);
  }
  bool isPlaying(Player* player) override { return player && libvlc_media_player_is_playing(native(player)); }
  std::int64_t getTime(Player* player) override {
    return player ? libvlc_media_player_get_time(native(player)) : -1;
  }
  void setTime(Player* player, std::int64_t ms) override {
    if (player) libvlc_media_player_set_time(native(player), ms);
  }
  std::int64_t getLength(Player* player) override {
    return player ? libvlc_media_player_get_length(native(player)) : -1;
  }
  void setPosition(Player* player, float position) override {
    if (player) libvlc_media_player_set_position(native(player), position);
  }
  float getFps(Player* player) override {
    if (!player) return 0;
    // The library marks this call deprecated in favour of reading the track
    // list, but it is the one that answers for the track being played.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
    return libvlc_media_player_get_fps(native(player));
#pragma GCC diagnostic pop
  }
  void setFullscreen(Player* player, bool fullscreen) override {
    if (player) libvlc_set_fullscreen(native(player), fullscreen ? 1 : 0);
  }

  // libvlc calls these from its own threads, so whatever opaque points to must stay alive, and be
  // ready for concurrent use, until playback has ended.
  void videoSetCallbacks(Player* player, libvlc_video_lock_cb lock, libvlc_video_unlock_cb unlock,
                         libvlc_video_display_cb display, void* opaque) override {
    if (player) libvlc_video_set_callbacks(native(player), lock, unlock, display, opaque);
  }
  // Works together with videoSetCallbacks(): the format callback gets the address of the opaque
  // pointer set there and may replace it.
  void videoSetFormatCallbacks(Player* player, libvlc_video_format_cb format,
                               libvlc_video_cleanup_cb cleanup) override {
    if (player) libvlc_video_set_format_callbacks(native(player), format, cleanup);
  }
  bool videoGetSize(Player* player, unsigned& width, unsigned& height) override {
    // Cleared first, so a null player leaves 0 and 0 rather than the caller's old values. A size
    // with a zero side counts as not known yet.
    width = height = 0;
    return player && libvlc_video_get_size(native(player), 0, &width, &height) == 0 && width > 0 && height > 0;
  }

  int audioSetVolume(Player* player, int volume) override {
    return player ? libvlc_audio_set_volume(native(player), volume) : -1;
  }
  int audioGetVolume(Player* player) override { return player ? libvlc_audio_get_volume(native(player)) : -1; }

  EventManager* playerEventManager(Player* player) override {
    return player ? reinterpret_cast<EventManager*>(libvlc_media_player_event_manager(native(player))) : nullptr;
  }
  int eventAttach(EventManager* events, libvlc_event_type_t type, libvlc_callback_t callback,
                  void* userData) override {
    return events ? libvlc_event_attach(native(events), type, callback, userData) : -1;
  }
  // The type, callback and userData must be the same three that were given to eventAttach().
  void eventDetach(EventManager* events, libvlc_event_type_t type, libvlc_callback_t callback,
                   void* userData) override {
    if (events) libvlc_event_detach(native(events), type, callback, userData);
  }
};

}  // namespace

Api& realApi() {
  // Built on the first call; the language makes that first construction happen once even when
  // several threads arrive together.
  static RealApi api;
  return api;
}

}  // namespace vlc
