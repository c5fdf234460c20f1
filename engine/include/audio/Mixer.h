#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <unordered_map>
#include <vector>

#include "audio/PlaybackClock.h"

namespace audio {

class SoundBuffer;
class VoiceStream;

/// Sums the playing voices into float stereo at 44.1 kHz, each with its
/// volume and pan. The main thread adds, starts, halts and reads voices; the
/// output thread calls `mix`. One mutex guards what both touch, held only to
/// copy settings in and positions out, never while decoding. A voice that
/// reaches the end of its buffer stops, and its end is queued for the main
/// thread, which runs the handlers in `dispatchEnded`; an end is dropped when
/// the voice was started or halted again before it is dispatched, so a
/// voice can be played again without its old end being taken for the new
/// run's. Positions are frames of the voice's own buffer.
///
/// A voice started past its beginning runs from the moment it was asked
/// for, as heard: when that falls inside a block already handed to the
/// output, the first block it is mixed into starts it as far in as the
/// time heard since, so it lines up to the sample with a voice that was
/// playing through (the vocals resynchronised to the instrumental). Started
/// at its beginning, it plays from its first frame in the next block.
class Mixer {
 public:
  using VoiceId = std::uint64_t;

  /// `now` (steady microseconds) makes positions run on between blocks, for
  /// a sound card (past the last block for an output paced by that clock);
  /// without it, what was mixed counts as heard at once.
  explicit Mixer(PlaybackClock::Now now = {},
                 PlaybackClock::Overrun overrun = PlaybackClock::Overrun::STOP_AT_BLOCK_END);
  ~Mixer();
  Mixer(const Mixer&) = delete;
  Mixer& operator=(const Mixer&) = delete;

  /// A new halted voice at frame 0, volume 1, centred.
  VoiceId add(std::shared_ptr<const SoundBuffer> buffer);
  void remove(VoiceId id);
  /// Plays from `frame` on, as heard now (a playing voice jumps there).
  void start(VoiceId id, std::int64_t frame);
  /// Stops producing; the position stays where it was heard.
  void halt(VoiceId id);
  /// `pan` from −1 (left) to 1 (right).
  void setGain(VoiceId id, float volume, float pan);
  /// The frame being heard now (a requested start reads as its frame).
  std::int64_t position(VoiceId id);
  /// True from `start` until `halt` or the end of the buffer.
  bool playing(VoiceId id);
  /// True once a frame of the voice was mixed since its last `start`.
  bool mixedAny(VoiceId id);
  /// Runs on the main thread, in `dispatchEnded`, when the voice ends.
  void onEnded(VoiceId id, std::function<void()> handler);
  /// Runs the handlers of the voices that ended since the last call and
  /// were not started or halted since.
  void dispatchEnded();

  /// Called by the output for each block: writes `frames` stereo frames.
  /// An output that knows when the block started to be heard (steady
  /// microseconds, not in the future) says so; else it counts from now.
  void mix(float* out, int frames, std::optional<std::int64_t> heardFrom = std::nullopt);
  /// Output frames asked for by the output so far (the block being mixed
  /// included).
  std::int64_t framesMixed();
  /// Output frames heard so far (see PlaybackClock).
  std::int64_t heardFrames();

 private:
  struct Voice;
  struct Job;
  /// A voice's end, in the run (generation) it ended.
  struct End {
    VoiceId id;
    std::uint64_t generation;
  };

  /// The end is of the voice's current run.
  bool stillEnded(const End& end);

  // For a voice whose start is requested but not yet mixed; the lock held.
  /// Its source frames since the request, at output frame `outputFrame`.
  static std::int64_t sinceRequest(const Voice& v, std::int64_t outputFrame);
  /// Where it is heard now.
  std::int64_t pendingPosition(const Voice& v);
  /// The source frame it plays at output frame `outputFrame`.
  static std::int64_t startFrame(const Voice& v, std::int64_t outputFrame);

  /// Stores where each voice of the block just mixed began and ended.
  void publish(std::int64_t first, int frames);

  std::mutex mutex_;
  std::unordered_map<VoiceId, std::shared_ptr<Voice>> voices_;
  std::vector<End> ended_;
  PlaybackClock clock_;
  std::int64_t mixed_ = 0;
  VoiceId nextId_ = 1;
  // Main thread only.
  std::unordered_map<VoiceId, std::function<void()>> endHandlers_;
  // The list the ended voices were last dispatched from, swapped with ended_
  // on the next dispatch: both keep their storage, so once grown neither
  // thread allocates for a voice's end.
  std::vector<End> dispatching_;
  // Output thread only.
  std::vector<Job> jobs_;
  std::vector<float> scratch_;
};

}  // namespace audio
