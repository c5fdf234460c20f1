#include "audio/OggPositions.h"

#include <vorbis/codec.h>

#include <cstdint>
#include <cstring>
#include <vector>

namespace audio {
namespace {

constexpr int kHeaderPackets = 3;
// Past any real length (3 million years at 48 kHz): a damaged position.
constexpr std::int64_t kMostFrames = std::int64_t{1} << 62;

// A page that ends audio packets, where it lies and the frame they end at
// (-1 on a page that ends none).
struct AudioPage {
  std::size_t at;
  long headerBytes;
  long bodyBytes;
  std::int64_t position;
};

// One stream of a chain (a link): its headers, its packets and the frames
// they decode to so far. Its positions count from its own start.
class LinkCount {
 public:
  explicit LinkCount(int serial) : serial_(serial) {
    ogg_stream_init(&stream_, serial);
    vorbis_info_init(&info_);
    vorbis_comment_init(&comment_);
  }
  ~LinkCount() {
    vorbis_comment_clear(&comment_);
    vorbis_info_clear(&info_);
    ogg_stream_clear(&stream_);
  }
  LinkCount(const LinkCount&) = delete;
  LinkCount& operator=(const LinkCount&) = delete;

  int serial() const { return serial_; }
  bool inAudio() const { return headers_ == kHeaderPackets; }
  std::int64_t frames() const { return frames_; }
  /// The frames of the last audio packet the last page ended.
  std::int64_t lastPacketFrames() const { return lastPacket_; }

  /// Takes in the page's packets; false when they cannot be counted.
  /// `endsAudio` says whether an audio packet ends on the page.
  bool take(ogg_page& page, bool& endsAudio) {
    endsAudio = false;
    if (ogg_stream_pagein(&stream_, &page) != 0) return false;
    ogg_packet packet;
    while (const int result = ogg_stream_packetout(&stream_, &packet)) {
      if (result < 0) return false;  // a gap: a page is missing
      if (!inAudio()) {
        if (vorbis_synthesis_headerin(&info_, &comment_, &packet) != 0) return false;
        ++headers_;
        continue;
      }
      const long block = vorbis_packet_blocksize(&info_, &packet);
      if (block <= 0) continue;  // not audio: the decoder skips it as well
      // Each block overlaps half of the one before; the first only primes.
      lastPacket_ = previousBlock_ > 0 ? previousBlock_ / 4 + block / 4 : 0;
      frames_ += lastPacket_;
      previousBlock_ = block;
      endsAudio = true;
    }
    return true;
  }

 private:
  int serial_;
  ogg_stream_state stream_;
  vorbis_info info_;
  vorbis_comment comment_;
  int headers_ = 0;
  long previousBlock_ = 0;
  std::int64_t frames_ = 0;
  std::int64_t lastPacket_ = 0;
};

// A position as a page states it, for a trace.
std::string stated(std::int64_t position) {
  return position < 0 ? "no position" : "frame " + std::to_string(position);
}

void setPosition(SoundBuffer::Bytes& bytes, const AudioPage& page) {
  unsigned char* header = bytes.data() + page.at;
  const auto position = static_cast<std::uint64_t>(page.position);
  for (int i = 0; i < 8; ++i) header[6 + i] = static_cast<unsigned char>(position >> (8 * i));
  ogg_page rewritten{header, page.headerBytes, header + page.headerBytes, page.bodyBytes};
  ogg_page_checksum_set(&rewritten);
}

}  // namespace

std::optional<RecountedOgg> recountOggPositions(const SoundBuffer::Bytes& bytes) {
  ogg_sync_state sync;
  ogg_sync_init(&sync);
  struct SyncGuard {
    ogg_sync_state& sync;
    ~SyncGuard() { ogg_sync_clear(&sync); }
  } guard{sync};
  const auto size = static_cast<long>(bytes.size());
  char* into = ogg_sync_buffer(&sync, size);
  if (into == nullptr) return std::nullopt;
  std::memcpy(into, bytes.data(), bytes.size());
  ogg_sync_wrote(&sync, size);

  std::optional<LinkCount> link;
  // The frame the link's positions count from, once a page said it.
  bool linkStarted = false;
  std::int64_t linkStart = 0;
  std::vector<AudioPage> pages;
  std::optional<std::string> problem;
  std::size_t at = 0;
  for (std::size_t index = 0;; ++index) {
    ogg_page page;
    const long length = ogg_sync_pageseek(&sync, &page);
    if (length == 0) break;  // the end, or a page cut short
    if (length < 0) return std::nullopt;  // bytes that are not a page
    const std::size_t pageAt = at;
    at += static_cast<std::size_t>(length);
    if (ogg_page_bos(&page) != 0) {
      if (link && !link->inAudio()) return std::nullopt;  // streams interleaved
      link.emplace(ogg_page_serialno(&page));
      linkStarted = false;
    }
    if (!link || ogg_page_serialno(&page) != link->serial()) return std::nullopt;
    const bool headerPage = !link->inAudio();
    bool endsAudio = false;
    if (!link->take(page, endsAudio)) return std::nullopt;
    if (headerPage) continue;
    if (!endsAudio) {
      pages.push_back({pageAt, page.header_len, page.body_len, -1});
      continue;
    }
    const std::int64_t declared = ogg_page_granulepos(&page);
    const bool believable = declared >= 0 && declared < kMostFrames;
    if (!linkStarted && believable) {
      linkStarted = true;
      linkStart = declared - link->frames();
    }
    const std::int64_t expected = linkStart + link->frames();
    // The last page may cut the end short, within its last packet.
    const bool endCut = ogg_page_eos(&page) != 0 && declared < expected &&
                        declared >= expected - link->lastPacketFrames();
    if (!problem && (!believable || (declared != expected && !endCut))) {
      problem = "page " + std::to_string(index) + " at byte " + std::to_string(pageAt) + " declares " +
                stated(declared) + " where its audio ends at frame " + std::to_string(link->frames());
    }
    pages.push_back({pageAt, page.header_len, page.body_len, link->frames()});
  }
  if (!problem) return std::nullopt;
  RecountedOgg recounted{std::move(*problem), bytes};
  for (const AudioPage& page : pages) setPosition(recounted.bytes, page);
  return recounted;
}

}  // namespace audio
