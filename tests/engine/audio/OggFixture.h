#pragma once
// Ogg Vorbis data made in-process, so the audio tests need no files.
#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace audiotest {

/// A sine tone, the same on every channel, interleaved.
inline std::vector<float> tone(double hz, double seconds, int rate, int channels, float amplitude = 0.5f) {
  const auto frames = static_cast<std::size_t>(std::llround(seconds * rate));
  std::vector<float> samples(frames * channels);
  for (std::size_t i = 0; i < frames; ++i) {
    const auto v = static_cast<float>(amplitude * std::sin(2 * M_PI * hz * static_cast<double>(i) / rate));
    for (int c = 0; c < channels; ++c) samples[i * channels + c] = v;
  }
  return samples;
}

/// Encodes interleaved samples as an Ogg Vorbis stream (quality 0.3).
inline std::vector<unsigned char> encodeOgg(const std::vector<float>& samples, int rate, int channels) {
  vorbis_info info;
  vorbis_info_init(&info);
  if (vorbis_encode_init_vbr(&info, channels, rate, 0.3f) != 0) std::abort();
  vorbis_comment comment;
  vorbis_comment_init(&comment);
  vorbis_dsp_state dsp;
  vorbis_analysis_init(&dsp, &info);
  vorbis_block block;
  vorbis_block_init(&dsp, &block);
  ogg_stream_state stream;
  ogg_stream_init(&stream, 1);

  std::vector<unsigned char> out;
  ogg_page page;
  auto append = [&out](const ogg_page& p) {
    out.insert(out.end(), p.header, p.header + p.header_len);
    out.insert(out.end(), p.body, p.body + p.body_len);
  };
  ogg_packet header, commentHeader, codeHeader;
  vorbis_analysis_headerout(&dsp, &comment, &header, &commentHeader, &codeHeader);
  ogg_stream_packetin(&stream, &header);
  ogg_stream_packetin(&stream, &commentHeader);
  ogg_stream_packetin(&stream, &codeHeader);
  while (ogg_stream_flush(&stream, &page) != 0) append(page);

  const std::size_t frames = samples.size() / channels;
  const std::size_t chunk = 1024;
  for (std::size_t at = 0;; at += chunk) {
    const std::size_t n = at < frames ? std::min(chunk, frames - at) : 0;
    if (n > 0) {
      float** in = vorbis_analysis_buffer(&dsp, static_cast<int>(n));
      for (std::size_t i = 0; i < n; ++i) {
        for (int c = 0; c < channels; ++c) in[c][i] = samples[(at + i) * channels + c];
      }
    }
    vorbis_analysis_wrote(&dsp, static_cast<int>(n));  // 0 marks the end
    while (vorbis_analysis_blockout(&dsp, &block) == 1) {
      vorbis_analysis(&block, nullptr);
      vorbis_bitrate_addblock(&block);
      ogg_packet packet;
      while (vorbis_bitrate_flushpacket(&dsp, &packet) != 0) {
        ogg_stream_packetin(&stream, &packet);
        while (ogg_stream_pageout(&stream, &page) != 0) append(page);
      }
    }
    if (n == 0) break;
  }
  while (ogg_stream_flush(&stream, &page) != 0) append(page);

  ogg_stream_clear(&stream);
  vorbis_block_clear(&block);
  vorbis_dsp_clear(&dsp);
  vorbis_comment_clear(&comment);
  vorbis_info_clear(&info);
  return out;
}

/// Where each Ogg page of `bytes` starts.
inline std::vector<std::size_t> pageStarts(const std::vector<unsigned char>& bytes) {
  const unsigned char capture[] = {'O', 'g', 'g', 'S'};
  std::vector<std::size_t> starts;
  for (auto at = bytes.begin(); (at = std::search(at, bytes.end(), capture, capture + 4)) != bytes.end(); ++at) {
    starts.push_back(static_cast<std::size_t>(at - bytes.begin()));
  }
  return starts;
}

/// Changes the page starting at `start` (its header at `header`, its body
/// at `body`) and makes its checksum right again, so the damage is only in
/// what the page says.
template <typename Change>
void rewritePage(std::vector<unsigned char>& bytes, std::size_t start, Change change) {
  ogg_page page;
  page.header = bytes.data() + start;
  page.header_len = 27 + bytes[start + 26];
  page.body = page.header + page.header_len;
  page.body_len = 0;
  for (int i = 0; i < bytes[start + 26]; ++i) page.body_len += bytes[start + 27 + i];
  change(page.header, page.body);
  ogg_page_checksum_set(&page);
}

/// The stream with its identification header claiming `rate` Hz.
inline std::vector<unsigned char> withSampleRate(std::vector<unsigned char> bytes, std::uint32_t rate) {
  rewritePage(bytes, 0, [rate](unsigned char*, unsigned char* body) {
    for (int i = 0; i < 4; ++i) body[12 + i] = static_cast<unsigned char>(rate >> (8 * i));
  });
  return bytes;
}

/// Makes the page starting at `start` declare `position` (its granule
/// position: the frame its audio ends at; -1 for none).
inline void declarePosition(std::vector<unsigned char>& bytes, std::size_t start, std::int64_t position) {
  rewritePage(bytes, start, [position](unsigned char* header, unsigned char*) {
    for (int i = 0; i < 8; ++i) header[6 + i] = static_cast<unsigned char>(static_cast<std::uint64_t>(position) >> (8 * i));
  });
}

/// The stream with its last page claiming a length of `frames`.
inline std::vector<unsigned char> withDeclaredLength(std::vector<unsigned char> bytes, std::int64_t frames) {
  declarePosition(bytes, pageStarts(bytes).back(), frames);
  return bytes;
}

/// The position a page declares (its granule position).
inline std::int64_t declaredPosition(const std::vector<unsigned char>& bytes, std::size_t start) {
  std::uint64_t position = 0;
  for (int i = 0; i < 8; ++i) position |= static_cast<std::uint64_t>(bytes[start + 6 + i]) << (8 * i);
  return static_cast<std::int64_t>(position);
}

/// The stream with its audio pages (those past position 0) declaring
/// `position(n)` instead, n counting them from 0.
template <typename Position>
std::vector<unsigned char> withAudioPositions(std::vector<unsigned char> bytes, Position position) {
  std::int64_t n = 0;
  for (const std::size_t start : pageStarts(bytes)) {
    if (declaredPosition(bytes, start) != 0) declarePosition(bytes, start, position(n++));
  }
  return bytes;
}

}  // namespace audiotest
