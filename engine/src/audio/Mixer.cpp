#include "audio/Mixer.h"

#include <algorithm>
#include <utility>

#include "audio/MixFormat.h"
#include "audio/SoundBuffer.h"
#include "audio/VoiceStream.h"

namespace audio {

struct Mixer::Voice {
  explicit Voice(std::shared_ptr<const SoundBuffer> buffer)
      : length(buffer->frames()), rate(buffer->sampleRate()), stream(std::move(buffer)) {}

  const std::int64_t length;
  const std::int64_t rate;
  VoiceStream stream;  // output thread only once added
  float volume = 1;
  float pan = 0;
  bool playing = false;
  bool mixedAny = false;                // a frame since the last start
  std::optional<std::int64_t> startAt;  // requested, not yet mixed
  std::int64_t startHeard = 0;          // the output frame heard when it was requested
  std::uint64_t generation = 0;         // bumped by every start and halt
  // Where the last mixed block of this voice began, in source and output
  // frames, and how long it was in each.
  std::int64_t blockSource = 0;
  std::int64_t blockOutput = 0;
  std::int64_t blockSourceFrames = 0;
  std::int64_t blockOutputFrames = 0;
};

struct Mixer::Job {
  VoiceId id;
  std::shared_ptr<Voice> voice;
  std::uint64_t generation;
  std::optional<std::int64_t> startFrom;  // the source frame a requested start mixes from
  float left;
  float right;
  std::int64_t sourceBefore = 0;
  std::int64_t sourceAfter = 0;
  int frames = 0;
};

Mixer::Mixer(PlaybackClock::Now now, PlaybackClock::Overrun overrun) : clock_(kMixRate, std::move(now), overrun) {}

Mixer::~Mixer() = default;

Mixer::VoiceId Mixer::add(std::shared_ptr<const SoundBuffer> buffer) {
  auto voice = std::make_shared<Voice>(std::move(buffer));
  std::lock_guard lock(mutex_);
  const VoiceId id = nextId_++;
  voices_.emplace(id, std::move(voice));
  return id;
}

void Mixer::remove(VoiceId id) {
  endHandlers_.erase(id);
  std::shared_ptr<Voice> last;  // freed outside the lock
  std::lock_guard lock(mutex_);
  auto it = voices_.find(id);
  if (it == voices_.end()) return;
  last = std::move(it->second);
  voices_.erase(it);
}

void Mixer::start(VoiceId id, std::int64_t frame) {
  std::lock_guard lock(mutex_);
  auto it = voices_.find(id);
  if (it == voices_.end()) return;
  Voice& v = *it->second;
  v.playing = true;
  v.mixedAny = false;
  v.startAt = std::max<std::int64_t>(0, frame);
  v.startHeard = clock_.heardFrames();
  ++v.generation;
}

void Mixer::halt(VoiceId id) {
  std::lock_guard lock(mutex_);
  auto it = voices_.find(id);
  if (it == voices_.end()) return;
  Voice& v = *it->second;
  if (v.startAt) {
    v.blockSource = pendingPosition(v);
    v.blockSourceFrames = 0;
    v.blockOutputFrames = 0;
    v.startAt.reset();
  }
  v.playing = false;
  ++v.generation;
}

void Mixer::setGain(VoiceId id, float volume, float pan) {
  std::lock_guard lock(mutex_);
  auto it = voices_.find(id);
  if (it == voices_.end()) return;
  it->second->volume = volume;
  it->second->pan = std::clamp(pan, -1.0f, 1.0f);
}

std::int64_t Mixer::position(VoiceId id) {
  std::lock_guard lock(mutex_);
  auto it = voices_.find(id);
  if (it == voices_.end()) return 0;
  const Voice& v = *it->second;
  if (v.startAt) return pendingPosition(v);
  if (v.blockOutputFrames == 0) return v.blockSource;
  std::int64_t into = std::max<std::int64_t>(0, clock_.heardFrames() - v.blockOutput);
  // While the next block is being mixed, a playing voice runs on at the
  // same pace rather than waiting at the end of its last block.
  if (!v.playing) into = std::min(into, v.blockOutputFrames);
  return std::min(v.length, v.blockSource + into * v.blockSourceFrames / v.blockOutputFrames);
}

std::int64_t Mixer::sinceRequest(const Voice& v, std::int64_t outputFrame) {
  // From its beginning, a sound plays whole once mixed: an effect keeps its
  // attack. Further in, it keeps to the time it was asked for.
  if (*v.startAt == 0) return 0;
  return (outputFrame - v.startHeard) * v.rate / kMixRate;
}

std::int64_t Mixer::pendingPosition(const Voice& v) {
  // A start asked for past the end reads as asked; else the time runs on
  // to the end at most.
  const std::int64_t start = *v.startAt;
  return std::max(start, std::min(start + sinceRequest(v, clock_.heardFrames()), v.length));
}

std::int64_t Mixer::startFrame(const Voice& v, std::int64_t outputFrame) {
  return std::max<std::int64_t>(0, *v.startAt + sinceRequest(v, outputFrame));
}

bool Mixer::playing(VoiceId id) {
  std::lock_guard lock(mutex_);
  auto it = voices_.find(id);
  return it != voices_.end() && it->second->playing;
}

bool Mixer::mixedAny(VoiceId id) {
  std::lock_guard lock(mutex_);
  auto it = voices_.find(id);
  return it != voices_.end() && it->second->mixedAny;
}

void Mixer::onEnded(VoiceId id, std::function<void()> handler) { endHandlers_[id] = std::move(handler); }

void Mixer::dispatchEnded() {
  // Taken, not shared: a handler that dispatches again gets a list of its own.
  std::vector<End> ended = std::move(dispatching_);
  ended.clear();
  {
    std::lock_guard lock(mutex_);
    ended.swap(ended_);
  }
  for (const End& end : ended) {
    // Looked up at call time: an earlier handler may have removed the
    // voice or played it again. A copy, since the handler may remove its
    // own voice while it runs.
    if (!stillEnded(end)) continue;
    auto it = endHandlers_.find(end.id);
    if (it == endHandlers_.end()) continue;
    auto handler = it->second;
    handler();
  }
  dispatching_ = std::move(ended);
}

bool Mixer::stillEnded(const End& end) {
  std::lock_guard lock(mutex_);
  auto it = voices_.find(end.id);
  return it != voices_.end() && it->second->generation == end.generation;
}

void Mixer::mix(float* out, int frames, std::optional<std::int64_t> heardFrom) {
  std::int64_t first = 0;
  jobs_.clear();
  {
    std::lock_guard lock(mutex_);
    first = mixed_;
    mixed_ += frames;  // asked for, so consumed from now on
    clock_.blockStarted(first, frames, heardFrom);
    for (auto& [id, voice] : voices_) {
      if (!voice->playing) continue;
      const float left = voice->volume * (1.0f - std::max(voice->pan, 0.0f));
      const float right = voice->volume * (1.0f + std::min(voice->pan, 0.0f));
      std::optional<std::int64_t> startFrom;
      if (voice->startAt) startFrom = startFrame(*voice, first);
      jobs_.push_back(Job{id, voice, voice->generation, startFrom, left, right});
    }
  }

  std::fill(out, out + static_cast<std::ptrdiff_t>(frames) * kMixChannels, 0.0f);
  scratch_.resize(static_cast<std::size_t>(frames) * kMixChannels);
  for (Job& job : jobs_) {
    VoiceStream& stream = job.voice->stream;
    if (job.startFrom) stream.seek(*job.startFrom);
    job.sourceBefore = stream.position();
    job.frames = stream.read(scratch_.data(), frames);
    job.sourceAfter = stream.position();
    for (int i = 0; i < job.frames; ++i) {
      out[2 * i] += scratch_[2 * i] * job.left;
      out[2 * i + 1] += scratch_[2 * i + 1] * job.right;
    }
  }

  {
    std::lock_guard lock(mutex_);
    publish(first, frames);
  }
  jobs_.clear();  // may free removed voices: outside the lock
}

void Mixer::publish(std::int64_t first, int frames) {
  for (Job& job : jobs_) {
    Voice& v = *job.voice;
    // A start or halt made while this block was mixing wins over it.
    if (v.generation != job.generation) continue;
    v.startAt.reset();
    v.blockSource = job.sourceBefore;
    v.blockOutput = first;
    v.blockSourceFrames = job.sourceAfter - job.sourceBefore;
    v.blockOutputFrames = job.frames;
    if (job.frames > 0) v.mixedAny = true;
    if (job.frames < frames) {
      v.playing = false;
      if (voices_.count(job.id) != 0) ended_.push_back(End{job.id, v.generation});
    }
  }
}

std::int64_t Mixer::framesMixed() {
  std::lock_guard lock(mutex_);
  return mixed_;
}

std::int64_t Mixer::heardFrames() {
  std::lock_guard lock(mutex_);
  return clock_.heardFrames();
}

}  // namespace audio
