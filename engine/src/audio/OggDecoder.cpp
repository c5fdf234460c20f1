#include "audio/OggDecoder.h"

// The header's stdio callbacks are not used here.
#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

#include "rt/Trace.h"

namespace audio {
namespace {

// Frames decoded at a time while a seek decodes its way to the target.
constexpr int kSkipFrames = 4096;

std::string describeOpenError(int code) {
  switch (code) {
    case OV_EREAD: return "the data could not be read";
    case OV_ENOTVORBIS: return "not Ogg Vorbis data";
    case OV_EVERSION: return "an unsupported Vorbis version";
    case OV_EBADHEADER: return "a damaged Vorbis header";
    case OV_EFAULT: return "the decoder failed";
    default: return "the stream did not open (error " + std::to_string(code) + ")";
  }
}

}  // namespace

OggDecoder::OggDecoder(std::string source, std::shared_ptr<const SoundBuffer::Bytes> bytes)
    : source_(std::move(source)), bytes_(std::move(bytes)), file_(std::make_unique<OggVorbis_File>()) {
  if (bytes_->empty()) {
    error_ = "the file is empty";
    return;
  }
  ov_callbacks callbacks{&OggDecoder::readBytes, &OggDecoder::seekBytes, nullptr, &OggDecoder::tellBytes};
  const int result = ov_open_callbacks(this, file_.get(), nullptr, 0, callbacks);
  if (result != 0) {
    error_ = describeOpenError(result);
    return;
  }
  open_ = true;
  const vorbis_info* info = ov_info(file_.get(), -1);
  sampleRate_ = static_cast<int>(info->rate);
  channels_ = info->channels;
  frames_ = std::max<ogg_int64_t>(0, ov_pcm_total(file_.get(), -1));
}

OggDecoder::~OggDecoder() {
  if (open_) ov_clear(file_.get());
}

int OggDecoder::read(float* out, int frames) {
  int done = 0;
  while (open_ && !failed_ && done < frames) {
    float** pcm = nullptr;
    int bitstream = 0;
    const long got = ov_read_float(file_.get(), &pcm, frames - done, &bitstream);
    if (got == 0) break;
    if (got == OV_HOLE) {
      if (!damageTraced_) {
        damageTraced_ = true;
        TRACE("sound ", source_, ": damaged data near ", ov_time_tell(file_.get()), " s, skipped");
      }
      continue;
    }
    if (got < 0) {
      failed_ = true;
      TRACE("sound ", source_, ": the stream cannot be decoded past ", ov_time_tell(file_.get()),
            " s (error ", got, ")");
      break;
    }
    // A chained stream may change its channel count; extra channels are
    // dropped and missing ones repeat the first.
    const int linkChannels = ov_info(file_.get(), bitstream)->channels;
    for (long i = 0; i < got; ++i) {
      for (int c = 0; c < channels_; ++c) *out++ = pcm[c < linkChannels ? c : 0][i];
    }
    done += static_cast<int>(got);
  }
  return done;
}

void OggDecoder::seek(std::int64_t frame) {
  if (!open_) return;
  const std::int64_t target = std::clamp<std::int64_t>(frame, 0, frames_);
  failed_ = false;
  if (ov_pcm_seek(file_.get(), target) == 0 && ov_pcm_tell(file_.get()) == target) return;
  // The library finds the place from the pages' positions; damaged ones can
  // make it fail, or report success somewhere else entirely (even past the
  // end, so that the end played again). Decoding from the start and
  // dropping frames up to the target lands where a listener would be.
  const int result = ov_raw_seek(file_.get(), 0);
  if (result != 0) {
    failed_ = true;
    TRACE("sound ", source_, ": cannot seek to frame ", target, " (error ", result, ")");
    return;
  }
  std::vector<float> dropped(static_cast<std::size_t>(kSkipFrames) * channels_);
  for (std::int64_t left = target; left > 0;) {
    const int got = read(dropped.data(), static_cast<int>(std::min<std::int64_t>(left, kSkipFrames)));
    if (got == 0) break;
    left -= got;
  }
}

std::size_t OggDecoder::readBytes(void* to, std::size_t size, std::size_t count, void* self) {
  auto& d = *static_cast<OggDecoder*>(self);
  if (size == 0) return 0;
  const std::size_t left = d.bytes_->size() - d.cursor_;
  const std::size_t items = std::min(count, left / size);
  std::memcpy(to, d.bytes_->data() + d.cursor_, items * size);
  d.cursor_ += items * size;
  return items;
}

int OggDecoder::seekBytes(void* self, std::int64_t offset, int whence) {
  auto& d = *static_cast<OggDecoder*>(self);
  const auto size = static_cast<std::int64_t>(d.bytes_->size());
  std::int64_t base = 0;
  if (whence == SEEK_CUR) base = static_cast<std::int64_t>(d.cursor_);
  if (whence == SEEK_END) base = size;
  const std::int64_t target = base + offset;
  if (target < 0 || target > size) return -1;
  d.cursor_ = static_cast<std::size_t>(target);
  return 0;
}

long OggDecoder::tellBytes(void* self) { return static_cast<long>(static_cast<OggDecoder*>(self)->cursor_); }

}  // namespace audio
