/*
 * Encodes stereo floats into an in-memory Ogg Vorbis stream. The encode function writes the three
 * header packets first, then feeds samples in chunks, then sends an empty write that marks the
 * end. Samples pass through libvorbis analysis into packets, the Ogg stream gathers packets into
 * pages, and finished pages are appended to one byte vector. The encoder object holds the codec
 * state across these calls, so that order has to be kept.
 */
#include "synth/VorbisWriter.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>

#include "rt/Error.h"

namespace assetgen::audio {

namespace {

constexpr int kSerial = 0x51A70001;
constexpr int kChunk = 4096;

// The page points into memory owned by the Ogg stream, which later calls on that stream may reuse,
// so the bytes are copied at once.
void append(std::vector<unsigned char>& out, const ogg_page& page) {
  out.insert(out.end(), page.header, page.header + page.header_len);
  out.insert(out.end(), page.body, page.body + page.body_len);
}

// Owns the libvorbis state for one encode so that every exit releases it.
class Encoder {
 public:
  explicit Encoder(float quality) {
    vorbis_info_init(&info_);
    if (vorbis_encode_init_vbr(&info_, 2, kSampleRate, quality) != 0) {
      // The destructor doesn't run when a constructor throws, so the info is cleared by hand here.
      vorbis_info_clear(&info_);
      throw rt::Error("libvorbisenc refused stereo at 44100 Hz");
    }
    vorbis_comment_init(&comment_);
    vorbis_analysis_init(&dsp_, &info_);
    vorbis_block_init(&dsp_, &block_);
    ogg_stream_init(&stream_, kSerial);
  }
  // Releases in reverse order of setup: the block refers to the DSP state and the DSP state to the
  // info, so the info goes last.
  ~Encoder() {
    ogg_stream_clear(&stream_);
    vorbis_block_clear(&block_);
    vorbis_dsp_clear(&dsp_);
    vorbis_comment_clear(&comment_);
    vorbis_info_clear(&info_);
  }
  Encoder(const Encoder&) = delete;
  Encoder& operator=(const Encoder&) = delete;

  void headers(std::vector<unsigned char>& out) {
    ogg_packet id, comments, codebooks;
    vorbis_analysis_headerout(&dsp_, &comment_, &id, &comments, &codebooks);
    ogg_stream_packetin(&stream_, &id);
    ogg_stream_packetin(&stream_, &comments);
    ogg_stream_packetin(&stream_, &codebooks);
    ogg_page page;
    // The first audio page must start on a fresh page.
    while (ogg_stream_flush(&stream_, &page) != 0) append(out, page);
  }

  void write(const float* left, const float* right, int frames, std::vector<unsigned char>& out) {
    // The closing call passes null pointers and 0 frames, so the copy has to be skipped.
    if (frames > 0) {
      float** channels = vorbis_analysis_buffer(&dsp_, frames);
      std::copy(left, left + frames, channels[0]);
      std::copy(right, right + frames, channels[1]);
    }
    vorbis_analysis_wrote(&dsp_, frames);  // 0 frames marks the end of the stream
    drain(out);
  }

 private:
  void drain(std::vector<unsigned char>& out) {
    ogg_packet packet;
    ogg_page page;
    // libvorbis holds samples back until a block is complete, so one write may yield no packets or
    // several.
    while (vorbis_analysis_blockout(&dsp_, &block_) == 1) {
      vorbis_analysis(&block_, nullptr);
      vorbis_bitrate_addblock(&block_);
      while (vorbis_bitrate_flushpacket(&dsp_, &packet) == 1) {
        ogg_stream_packetin(&stream_, &packet);
        while (ogg_stream_pageout(&stream_, &page) != 0) append(out, page);
      }
    }
    // After the last packet nothing more comes, so emit the partial page.
    if (stream_.e_o_s != 0) {
      while (ogg_stream_flush(&stream_, &page) != 0) append(out, page);
    }
  }

  vorbis_info info_;
  vorbis_comment comment_;
  vorbis_dsp_state dsp_;
  vorbis_block block_;
  ogg_stream_state stream_;
};

}  // namespace

std::vector<unsigned char> encodeVorbis(const StereoBuffer& buffer, float quality) {
  std::vector<unsigned char> out;
  Encoder encoder(quality);
  encoder.headers(out);
  const std::size_t frames = buffer.frames();
  // 10000 frames go in as 4096, 4096 and 1808. An empty buffer skips the loop and still gets
  // headers and an end mark.
  for (std::size_t at = 0; at < frames; at += kChunk) {
    const int count = static_cast<int>(std::min<std::size_t>(kChunk, frames - at));
    encoder.write(buffer.left().data() + at, buffer.right().data() + at, count, out);
  }
  encoder.write(nullptr, nullptr, 0, out);
  return out;
}

}  // namespace assetgen::audio
