/*
 * Imitates libvlc in memory, with a real playback thread per running player and time that moves
 * only as the controlling code allows. play() starts run(), which fires events, asks for a picture
 * format and hands out frames; setGate() and advance() decide when it may go on, and
 * waitUntilIdle() blocks until no player can. mutex_ guards the shared state and is released
 * before receiver callbacks run, so they may call back in. wake_ rouses playback threads, while
 * idleChanged_ reports that one has begun to wait or has ended.
 */
#include "libvlc_fake/FakeApi.h"

#include <algorithm>

namespace vlc {

// Releasing only sets the flag. The object stays in its store until the FakeApi is destroyed, so
// an old handle still points at valid memory.
struct Instance {
  bool released = false;
};

struct Media {
  std::string location;
  // Starts at 1 for whoever created the media; a player holding it adds one. Reaching 0 frees
  // nothing and only takes it out of liveObjects().
  int references = 1;
  bool parsed = false;
};

struct EventManager {
  struct Attachment {
    libvlc_event_type_t type;
    libvlc_callback_t callback;
    void* userData;
  };
  std::vector<Attachment> attachments;
};

struct Player {
  Media* media = nullptr;
  bool released = false;
  libvlc_video_lock_cb lock = nullptr;
  libvlc_video_unlock_cb unlock = nullptr;
  libvlc_video_display_cb display = nullptr;
  void* opaque = nullptr;
  libvlc_video_format_cb format = nullptr;
  libvlc_video_cleanup_cb cleanup = nullptr;
  EventManager events;

  // Stays joinable after running has turned false, so play() joins it before assigning a new one;
  // assigning over a joinable std::thread ends the program.
  std::thread thread;
  bool running = false;        // a playback thread exists and has not ended
  bool waiting = false;        // that thread is blocked until someone calls in
  bool stopRequested = false;
  bool paused = false;
  std::deque<libvlc_event_type_t> pendingEvents;  // from pause toggles, fired by the thread
  bool playing = false;
  bool opened = false;  // the video output is set up: size and length are known
  // Survives a stop; play() sets it back to 0 only once it has reached the end.
  int nextFrame = 0;
  // Start time of the frame last played, not of the next one.
  std::int64_t timeMs = 0;
  int volume = 100;
  unsigned width = 0, height = 0, pitch = 0, lines = 0;  // as the format callback chose
};

namespace {

// Set on a playback thread while it runs the receiver's event callbacks.
thread_local bool inEventCallback = false;

// Keeps objects behind unique_ptr so that their addresses, which serve as handles, survive growth
// of the vector. Call it with mutex_ held.
template <typename T>
T* own(std::vector<std::unique_ptr<T>>& store) {
  store.push_back(std::make_unique<T>());
  return store.back().get();
}

}  // namespace

FakeApi::FakeApi(FakeVideo video) : video_(video) {}

// Once shuttingDown_ is set, canRun() lets every thread go on, while fire(), deliverFrame() and
// the cleanup step skip the receiver. The lock is dropped before joining because the threads need
// it to finish.
FakeApi::~FakeApi() {
  {
    std::lock_guard lock(mutex_);
    shuttingDown_ = true;
  }
  wake_.notify_all();
  for (auto& player : players_) {
    if (player->thread.joinable()) player->thread.join();
  }
}

std::vector<std::string> FakeApi::calls() const {
  std::lock_guard lock(mutex_);
  return calls_;
}

// A media counts while anyone holds it. With an instance, a player and a media already released by
// its creator the answer is 3, since the player still holds the media; releasing the player and
// then the instance brings it to 0.
int FakeApi::liveObjects() const {
  std::lock_guard lock(mutex_);
  int live = 0;
  for (const auto& i : instances_) live += i->released ? 0 : 1;
  for (const auto& m : media_) live += m->references > 0 ? 1 : 0;
  for (const auto& p : players_) live += p->released ? 0 : 1;
  return live;
}

void FakeApi::setGate(bool open) {
  {
    std::lock_guard lock(mutex_);
    gateOpen_ = open;
  }
  wake_.notify_all();
}

// Adds to what is left over from earlier calls. The tokens are shared by all players, and frames
// played while the gate is open spend none.
void FakeApi::advance(int frames) {
  {
    std::lock_guard lock(mutex_);
    tokens_ += frames;
  }
  wake_.notify_all();
}

// Needs mutex_ held. Only a further frame takes an open gate or a token; stopping, queued events
// and the end of the video do not. With 3 frames and a closed gate, advance(3) plays frames 0 to 2
// and then lets the thread run on to EndReached.
bool FakeApi::canRun(const Player& p) const {
  return shuttingDown_ || p.stopRequested || !p.pendingEvents.empty() || p.nextFrame >= video_.frames ||
         (!p.paused && (gateOpen_ || tokens_ > 0));
}

void FakeApi::waitUntilIdle() {
  std::unique_lock lock(mutex_);
  idleChanged_.wait(lock, [&] {
    // The waiting flag alone is not enough: just after advance() a thread is still marked waiting
    // although it has been woken. canRun() shows that it has work to do. With the gate open and
    // playback not paused, this lasts until the video ends.
    return std::all_of(players_.begin(), players_.end(),
                       [&](const auto& p) { return !p->running || (p->waiting && !canRun(*p)); });
  });
}

std::vector<std::string> FakeApi::callsFromEventCallbacks() const {
  std::lock_guard lock(mutex_);
  return callsFromEventCallbacks_;
}

// Takes mutex_ itself, so callers must not hold it.
void FakeApi::log(std::string call) {
  std::lock_guard lock(mutex_);
  // Copied before the next line moves the text away.
  if (inEventCallback) callsFromEventCallbacks_.push_back(call);
  calls_.push_back(std::move(call));
}

Instance* FakeApi::newInstance(const std::vector<std::string>& args) {
  std::string call = "newInstance";
  for (const auto& a : args) call += " " + a;
  log(call);
  // The attempt is already logged, so a failed start still shows up in calls().
  if (video_.failsToStart) return nullptr;
  std::lock_guard lock(mutex_);
  return own(instances_);
}

void FakeApi::releaseInstance(Instance* instance) {
  log("releaseInstance");
  std::lock_guard lock(mutex_);
  if (instance) instance->released = true;
}

Media* FakeApi::mediaNewLocation(Instance* instance, const std::string& location) {
  log("mediaNewLocation " + location);
  if (!instance) return nullptr;
  std::lock_guard lock(mutex_);
  Media* media = own(media_);
  media->location = location;
  return media;
}

Media* FakeApi::mediaNewPath(Instance* instance, const std::string& path) {
  log("mediaNewPath " + path);
  if (!instance) return nullptr;
  std::lock_guard lock(mutex_);
  Media* media = own(media_);
  media->location = path;
  return media;
}

void FakeApi::mediaParse(Media* media) {
  log("mediaParse");
  std::lock_guard lock(mutex_);
  if (media) media->parsed = true;
}

void FakeApi::mediaAddOption(Media*, const std::string& option) { log("mediaAddOption " + option); }

// Answers -1 until mediaParse() has run, which here takes effect at once. 50 frames at 25 frames a
// second give 2000 ms.
std::int64_t FakeApi::mediaGetDuration(Media* media) {
  std::lock_guard lock(mutex_);
  return media && media->parsed ? static_cast<std::int64_t>(video_.frames * 1000 / video_.fps) : -1;
}

void FakeApi::mediaRelease(Media* media) {
  log("mediaRelease");
  std::lock_guard lock(mutex_);
  if (media) --media->references;
}

Player* FakeApi::playerNewFromMedia(Media* media) {
  log("playerNewFromMedia");
  if (!media) return nullptr;
  std::lock_guard lock(mutex_);
  Player* player = own(players_);
  player->media = media;
  ++media->references;
  return player;
}

void FakeApi::playerSetMedia(Player* player, Media* media) {
  log("playerSetMedia");
  std::lock_guard lock(mutex_);
  if (!player) return;
  // The new reference is taken before the old one is dropped, so setting the same media again goes
  // from 1 to 2 and back without touching 0.
  if (media) ++media->references;
  if (player->media) --player->media->references;
  player->media = media;
}

void FakeApi::playerRelease(Player* player) {
  if (!player) return;
  // Stopping first ends the playback thread before the media is let go; it also puts a stop entry
  // ahead of playerRelease in the log.
  stop(player);
  log("playerRelease");
  std::lock_guard lock(mutex_);
  player->released = true;
  if (player->media) --player->media->references;
  player->media = nullptr;
}

int FakeApi::play(Player* player) {
  log("play");
  if (!player) return -1;
  std::unique_lock lock(mutex_);
  if (!player->media) return -1;
  if (player->running) {
    if (player->paused) {
      player->paused = false;
      player->playing = true;
      // Queued rather than fired here, so that receivers hear of it on the playback thread, as
      // with the other events.
      player->pendingEvents.push_back(libvlc_MediaPlayerPlaying);
      lock.unlock();
      wake_.notify_all();
    }
    return 0;
  }
  lock.unlock();
  if (player->thread.joinable()) player->thread.join();
  lock.lock();
  player->running = true;
  player->stopRequested = false;
  player->paused = false;
  if (player->nextFrame >= video_.frames) player->nextFrame = 0;
  player->thread = std::thread(&FakeApi::run, this, player);
  return 0;
}

// Returns after the playback thread has finished, its last event and cleanup included. When called
// from a callback on that very thread it only leaves the request, since a thread cannot join
// itself, and the loop sees it after the callback returns.
void FakeApi::stop(Player* player) {
  log("stop");
  if (!player) return;
  {
    std::lock_guard lock(mutex_);
    if (!player->running) return;
    player->stopRequested = true;
  }
  wake_.notify_all();
  if (player->thread.joinable() && player->thread.get_id() != std::this_thread::get_id()) {
    player->thread.join();
  }
}

// Goes through setPause(), so one toggle logs two entries. The lock ends before that call, which
// takes it again.
void FakeApi::pause(Player* player) {
  log("pause");
  if (!player) return;
  bool paused;
  {
    std::lock_guard lock(mutex_);
    paused = !player->paused;
  }
  setPause(player, paused);
}

void FakeApi::setPause(Player* player, bool paused) {
  log(std::string("setPause ") + (paused ? "1" : "0"));
  if (!player) return;
  {
    std::lock_guard lock(mutex_);
    // Asking for the state already in force queues no event, and neither does a player without a
    // running thread.
    if (!player->running || player->paused == paused) return;
    player->paused = paused;
    // Changed at once, so isPlaying() may answer before the queued event has been fired.
    player->playing = !paused;
    player->pendingEvents.push_back(paused ? libvlc_MediaPlayerPaused : libvlc_MediaPlayerPlaying);
  }
  wake_.notify_all();
}

bool FakeApi::isPlaying(Player* player) {
  std::lock_guard lock(mutex_);
  return player && player->playing;
}

std::int64_t FakeApi::getTime(Player* player) {
  std::lock_guard lock(mutex_);
  return player ? player->timeMs : -1;
}

void FakeApi::setTime(Player* player, std::int64_t ms) {
  log("setTime " + std::to_string(ms));
  std::lock_guard lock(mutex_);
  // Rounds down to a whole frame: 1500 ms at 25 frames a second is 37.5, so frame 37 comes next.
  // getTime() keeps its old answer until that frame plays.
  if (player) player->nextFrame = static_cast<int>(static_cast<double>(ms) * video_.fps / 1000);
}

std::int64_t FakeApi::getLength(Player* player) {
  std::lock_guard lock(mutex_);
  return player && player->opened ? static_cast<std::int64_t>(video_.frames * 1000 / video_.fps) : 0;
}

void FakeApi::setPosition(Player* player, float position) {
  log("setPosition " + std::to_string(position));
  std::lock_guard lock(mutex_);
  // A fraction of the whole video: 0.5 of 50 frames continues at frame 25.
  if (player) player->nextFrame = static_cast<int>(position * static_cast<float>(video_.frames));
}

float FakeApi::getFps(Player* player) {
  std::lock_guard lock(mutex_);
  return player && player->opened ? static_cast<float>(video_.fps) : 0.0f;
}

void FakeApi::setFullscreen(Player*, bool fullscreen) {
  log(std::string("setFullscreen ") + (fullscreen ? "1" : "0"));
}

void FakeApi::videoSetCallbacks(Player* player, libvlc_video_lock_cb lock, libvlc_video_unlock_cb unlock,
                                libvlc_video_display_cb display, void* opaque) {
  log("videoSetCallbacks");
  std::lock_guard guard(mutex_);
  if (!player) return;
  player->lock = lock;
  player->unlock = unlock;
  player->display = display;
  player->opaque = opaque;
}

void FakeApi::videoSetFormatCallbacks(Player* player, libvlc_video_format_cb format,
                                      libvlc_video_cleanup_cb cleanup) {
  log("videoSetFormatCallbacks");
  std::lock_guard lock(mutex_);
  if (!player) return;
  player->format = format;
  player->cleanup = cleanup;
}

// Gives the visible size, without the padding lines that the format callback is offered. A height
// of 90 with 6 padding lines is 90 here and 96 there.
bool FakeApi::videoGetSize(Player* player, unsigned& width, unsigned& height) {
  std::lock_guard lock(mutex_);
  bool known = player && player->opened && !video_.failsToOpen;
  width = known ? video_.width : 0;
  height = known ? video_.height : 0;
  return known;
}

int FakeApi::audioSetVolume(Player* player, int volume) {
  log("audioSetVolume " + std::to_string(volume));
  // Volumes from 0 to 200 are accepted; a refused one leaves the old value in place.
  if (!player || volume < 0 || volume > 200) return -1;
  std::lock_guard lock(mutex_);
  player->volume = volume;
  return 0;
}

int FakeApi::audioGetVolume(Player* player) {
  std::lock_guard lock(mutex_);
  return player ? player->volume : -1;
}

// The manager is part of the player, so the handle lasts as long as the player object does.
EventManager* FakeApi::playerEventManager(Player* player) {
  log("playerEventManager");
  return player ? &player->events : nullptr;
}

int FakeApi::eventAttach(EventManager* events, libvlc_event_type_t type, libvlc_callback_t callback,
                         void* userData) {
  log(std::string("eventAttach ") + libvlc_event_type_name(type));
  if (!events || !callback) return -1;
  std::lock_guard lock(mutex_);
  events->attachments.push_back({type, callback, userData});
  return 0;
}

void FakeApi::eventDetach(EventManager* events, libvlc_event_type_t type, libvlc_callback_t callback,
                          void* userData) {
  log(std::string("eventDetach ") + libvlc_event_type_name(type));
  if (!events) return;
  std::lock_guard lock(mutex_);
  auto& list = events->attachments;
  // All three values must match, and only the first match goes, so a callback attached twice needs
  // two detaches.
  auto it = std::find_if(list.begin(), list.end(), [&](const EventManager::Attachment& a) {
    return a.type == type && a.callback == callback && a.userData == userData;
  });
  if (it != list.end()) list.erase(it);
}

// The meaning of value depends on the type: milliseconds for time and length, thousandths for
// position, so 500 becomes 0.5. Other types ignore it.
void FakeApi::fire(Player* player, libvlc_event_type_t type, std::int64_t value) {
  std::vector<EventManager::Attachment> targets;
  {
    std::lock_guard lock(mutex_);
    if (shuttingDown_) return;
    for (const auto& a : player->events.attachments) {
      // Copied so the callbacks can run unlocked and may attach or detach without disturbing the
      // loop; such a change counts from the next event on.
      if (a.type == type) targets.push_back(a);
    }
  }
  libvlc_event_t event{};
  event.type = type;
  event.p_obj = &player->events;
  switch (type) {
    case libvlc_MediaPlayerTimeChanged: event.u.media_player_time_changed.new_time = value; break;
    case libvlc_MediaPlayerLengthChanged: event.u.media_player_length_changed.new_length = value; break;
    case libvlc_MediaPlayerPositionChanged:
      event.u.media_player_position_changed.new_position = static_cast<float>(value) / 1000.0f;
      break;
    default: break;
  }
  inEventCallback = true;
  for (const auto& a : targets) a.callback(&event, a.userData);
  inEventCallback = false;
}

void FakeApi::deliverFrame(Player* player, int frame) {
  libvlc_video_lock_cb lockFrame;
  libvlc_video_unlock_cb unlockFrame;
  libvlc_video_display_cb display;
  void* opaque;
  unsigned width, height, pitch;
  {
    std::lock_guard lock(mutex_);
    // Without a lock callback there is nowhere to draw, so the frame is skipped; unlock and
    // display are optional.
    if (shuttingDown_ || !player->lock) return;
    lockFrame = player->lock;
    unlockFrame = player->unlock;
    display = player->display;
    opaque = player->opaque;
    width = player->width;
    height = std::min(player->height, player->lines);
    pitch = player->pitch;
  }
  void* planes[3] = {nullptr, nullptr, nullptr};
  void* picture = lockFrame(opaque, planes);
  if (auto* bytes = static_cast<std::uint8_t*>(planes[0])) {
    for (unsigned y = 0; y < height; ++y) {
      std::uint8_t* row = bytes + std::size_t(y) * pitch;
      // Stops at the end of the row the receiver asked for: a pitch of 400 bytes leaves room for x
      // up to 99, whatever the width.
      for (unsigned x = 0; x < width && (x + 1) * 4 <= pitch; ++x) {
        // Each pixel records its column, row and frame number, cut to 8 bits, so column 300 is
        // stored as 44.
        row[x * 4 + 0] = static_cast<std::uint8_t>(x);
        row[x * 4 + 1] = static_cast<std::uint8_t>(y);
        row[x * 4 + 2] = static_cast<std::uint8_t>(frame);
        row[x * 4 + 3] = 255;
      }
    }
  }
  if (unlockFrame) unlockFrame(opaque, picture, planes);
  if (display) display(opaque, picture);
}

// Body of the playback thread: Opening, Playing, the format request, LengthChanged, then the
// frames with their time and position events, and finally Stopped or EndReached, cleanup and
// endThread(). A video that fails to open ends after EncounteredError.
void FakeApi::run(Player* player) {
  const std::int64_t lengthMs = static_cast<std::int64_t>(video_.frames * 1000 / video_.fps);
  fire(player, libvlc_MediaPlayerOpening);
  if (video_.failsToOpen) {
    fire(player, libvlc_MediaPlayerEncounteredError);
    endThread(player);
    return;
  }
  {
    std::lock_guard lock(mutex_);
    player->playing = true;
  }
  // The library reports Playing before its video output asks for a format,
  // so a receiver that reads the size on Playing gets nothing yet.
  fire(player, libvlc_MediaPlayerPlaying);

  libvlc_video_format_cb format;
  void* opaque;
  {
    std::lock_guard lock(mutex_);
    format = player->format;
    opaque = player->opaque;
    player->opened = true;  // the decoder knows the size from here on
  }
  bool frames = false;
  if (format) {
    char chroma[5] = "I420";
    unsigned width = video_.width, height = video_.height + video_.paddingLines;
    unsigned pitches[3] = {0, 0, 0}, lines[3] = {0, 0, 0};
    // The callback may rewrite all of these, opaque included; the values it leaves are the ones
    // used for drawing and cleanup.
    unsigned buffers = format(&opaque, chroma, &width, &height, pitches, lines);
    log("format " + std::string(chroma, 4) + " " + std::to_string(width) + "x" + std::to_string(height) + " " +
        std::to_string(pitches[0]) + " " + std::to_string(lines[0]));
    // Zero buffers means the receiver refused the format: no pictures and no cleanup call, though
    // time and position events still go out.
    frames = buffers > 0;
    std::lock_guard lock(mutex_);
    player->opaque = opaque;
    player->width = width;
    player->height = height;
    player->pitch = pitches[0];
    player->lines = lines[0];
  }
  fire(player, libvlc_MediaPlayerLengthChanged, lengthMs);

  bool stopped = false;
  for (;;) {
    std::unique_lock lock(mutex_);
    if (!canRun(*player)) {
      player->waiting = true;
      idleChanged_.notify_all();
      wake_.wait(lock, [&] { return canRun(*player); });
      player->waiting = false;
    }
    // Taken before the stop check, so a pause queued ahead of a stop is still reported.
    if (!player->pendingEvents.empty()) {
      libvlc_event_type_t type = player->pendingEvents.front();
      player->pendingEvents.pop_front();
      lock.unlock();
      fire(player, type);
      continue;
    }
    if (shuttingDown_ || player->stopRequested) {
      stopped = true;
      break;
    }
    if (player->nextFrame >= video_.frames) break;
    // Getting past the checks above with the gate closed means canRun() saw a token under this
    // same lock, so the count cannot drop below 0 here.
    if (!gateOpen_) --tokens_;
    int frame = player->nextFrame++;
    player->timeMs = static_cast<std::int64_t>(frame * 1000 / video_.fps);
    std::int64_t time = player->timeMs;
    lock.unlock();
    if (frames) deliverFrame(player, frame);
    fire(player, libvlc_MediaPlayerTimeChanged, time);
    // Counts the frame just shown as done: with 50 frames, frame 24 gives 500 and the last one
    // 1000.
    fire(player, libvlc_MediaPlayerPositionChanged, (frame + 1) * 1000 / video_.frames);
  }
  {
    std::lock_guard lock(mutex_);
    // Cleared before the final event, so a receiver that asks isPlaying() from its callback gets
    // false.
    player->playing = false;
    player->paused = false;
  }
  fire(player, stopped ? libvlc_MediaPlayerStopped : libvlc_MediaPlayerEndReached);
  libvlc_video_cleanup_cb cleanup;
  {
    std::lock_guard lock(mutex_);
    cleanup = shuttingDown_ ? nullptr : player->cleanup;
  }
  if (frames && cleanup) cleanup(opaque);
  endThread(player);
}

void FakeApi::endThread(Player* player) {
  {
    std::lock_guard lock(mutex_);
    player->running = false;
    player->waiting = false;
    // Drops toggles that came in too late to be fired, so the next playback does not start with
    // them.
    player->pendingEvents.clear();
  }
  idleChanged_.notify_all();
}

}  // namespace vlc
