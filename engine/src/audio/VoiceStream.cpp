#include "audio/VoiceStream.h"

#include <SDL_audio.h>

#include <algorithm>
#include <numeric>

#include "audio/MixFormat.h"
#include "audio/SoundBuffer.h"
#include "rt/Trace.h"

namespace audio {
namespace {

constexpr int kFrameBytes = kMixChannels * static_cast<int>(sizeof(float));
// About this many source frames are fed to the converter at a time.
constexpr int kFeedFrames = 1024;

// SDL's resampler drops the fraction of an output frame that each chunk put
// into it converts to. A chunk that is a whole number of periods of the rate
// ratio converts to whole frames, so the sound keeps its speed and its
// position stays the frame that was mixed (a 1024-frame chunk of a 48 kHz
// sound would lose 0.8 frames, and the sound run 0.085 % fast).
int feedFrames(int sampleRate) {
  const int period = sampleRate / std::gcd(sampleRate, kMixRate);
  return (kFeedFrames + period - 1) / period * period;
}

}  // namespace

VoiceStream::VoiceStream(std::shared_ptr<const SoundBuffer> buffer)
    : buffer_(std::move(buffer)), reader_(openReader(buffer_)), feedFrames_(feedFrames(buffer_->sampleRate())) {
  if (buffer_->sampleRate() == kMixRate && buffer_->channels() == kMixChannels) return;
  converter_ = SDL_NewAudioStream(AUDIO_F32SYS, static_cast<Uint8>(buffer_->channels()),
                                  buffer_->sampleRate(), AUDIO_F32SYS, kMixChannels, kMixRate);
  if (converter_ == nullptr) {
    TRACE("sound ", buffer_->source(), ": cannot convert ", buffer_->channels(), " channels at ",
          buffer_->sampleRate(), " Hz (", SDL_GetError(), "); it plays as silence");
    return;
  }
  scratch_.resize(static_cast<std::size_t>(std::max(feedFrames_, paddingFrames()) * buffer_->channels()));
}

VoiceStream::~VoiceStream() {
  if (converter_ != nullptr) SDL_FreeAudioStream(converter_);
}

int VoiceStream::read(float* out, int frames) {
  int got = 0;
  if (converter_ != nullptr) {
    got = readConverted(out, frames);
  } else if (buffer_->sampleRate() == kMixRate && buffer_->channels() == kMixChannels) {
    got = reader_->read(out, static_cast<int>(std::min<std::int64_t>(frames, framesLeft(produced_))));
  }
  produced_ += got;
  return got;
}

int VoiceStream::readConverted(float* out, int frames) {
  int got = 0;
  while (got < frames) {
    std::int64_t wanted = frames - got;
    if (flushed_) {
      // The frames the source's length converts to, and no more.
      const std::int64_t total = (fed_ * kMixRate + buffer_->sampleRate() - 1) / buffer_->sampleRate();
      wanted = std::min(wanted, total - produced_ - got);
      if (wanted <= 0) break;
    }
    const int available = SDL_AudioStreamAvailable(converter_) / kFrameBytes;
    if (available > 0) {
      const int take = static_cast<int>(std::min<std::int64_t>(available, wanted));
      const int bytes = SDL_AudioStreamGet(converter_, out + got * kMixChannels, take * kFrameBytes);
      if (bytes <= 0) break;
      got += bytes / kFrameBytes;
      continue;
    }
    if (flushed_) break;
    const int read = reader_->read(scratch_.data(), static_cast<int>(std::min<std::int64_t>(feedFrames_, framesLeft(fed_))));
    if (read > 0) put(scratch_.data(), read);
    fed_ += read;
    if (read < feedFrames_) {
      // SDL keeps the resampler's last frames back even when flushed: a
      // tenth of a second of silence pushes them out, and the count above
      // cuts the silence off again.
      std::fill(scratch_.begin(), scratch_.end(), 0.0f);
      put(scratch_.data(), paddingFrames());
      SDL_AudioStreamFlush(converter_);
      flushed_ = true;
    }
  }
  return got;
}

std::int64_t VoiceStream::framesLeft(std::int64_t readSinceStart) const {
  return std::max<std::int64_t>(0, buffer_->frames() - start_ - readSinceStart);
}

int VoiceStream::paddingFrames() const { return buffer_->sampleRate() / 10; }

void VoiceStream::put(const float* samples, int frames) {
  SDL_AudioStreamPut(converter_, samples, frames * buffer_->channels() * static_cast<int>(sizeof(float)));
}

void VoiceStream::seek(std::int64_t frame) {
  start_ = std::clamp<std::int64_t>(frame, 0, buffer_->frames());
  produced_ = 0;
  fed_ = 0;
  reader_->seek(start_);
  if (converter_ != nullptr) {
    SDL_AudioStreamClear(converter_);
    flushed_ = false;
  }
}

std::int64_t VoiceStream::position() const {
  const std::int64_t source = produced_ * buffer_->sampleRate() / kMixRate;
  return std::min(start_ + source, buffer_->frames());
}

}  // namespace audio
