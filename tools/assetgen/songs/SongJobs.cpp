// Three jobs per song: the instrumental, the voices and the text files
// (charts, meta.txt, dialogue.txt). Each recomputes the song's score, which
// is cheap and deterministic. The two tracks are mastered together, so both
// audio jobs need both renderings; they share one and encode in parallel.
#include <algorithm>
#include <memory>
#include <mutex>

#include "Job.h"
#include "songs/Chart.h"
#include "songs/SongAudio.h"
#include "songs/SongText.h"
#include "synth/VorbisWriter.h"

namespace assetgen {

namespace {

/// A song's mastered tracks for the jobs that encode them: rendered by the
/// first job that asks, shared with any job that asks while it still holds
/// them, and let go when the last holder does (a later ask renders again).
class SharedTracks {
 public:
  explicit SharedTracks(const songs::SongInfo& song) : song_(song) {}

  std::shared_ptr<const songs::SongTracks> get() {
    const std::lock_guard lock(mutex_);
    if (auto held = tracks_.lock()) return held;
    auto made = std::make_shared<const songs::SongTracks>(songs::renderTracks(song_, songs::scoreSong(song_)));
    tracks_ = made;
    return made;
  }

 private:
  const songs::SongInfo& song_;
  std::mutex mutex_;
  std::weak_ptr<const songs::SongTracks> tracks_;
};

}  // namespace

std::vector<Job> songJobs() {
  std::vector<const songs::SongInfo*> order;
  for (const auto& song : songs::songCatalogue()) order.push_back(&song);
  std::stable_sort(order.begin(), order.end(), [](auto* a, auto* b) { return a->seconds() > b->seconds(); });

  std::vector<Job> jobs;
  for (const songs::SongInfo* song : order) {
    auto tracks = std::make_shared<SharedTracks>(*song);
    jobs.push_back({"song " + song->name + " instrumental", [song, tracks](const Output& out) {
                      out.writeBytes("assets/music/" + song->name + "_Inst.ogg",
                                     audio::encodeVorbis(tracks->get()->instrumental));
                    }});
    jobs.push_back({"song " + song->name + " voices", [song, tracks](const Output& out) {
                      out.writeBytes("assets/music/" + song->name + "_Voices.ogg",
                                     audio::encodeVorbis(tracks->get()->voices));
                    }});
  }
  for (const songs::SongInfo* song : order) {
    jobs.push_back({"song " + song->name + " charts", [song](const Output& out) {
                      const std::string folder = "assets/data/" + song->folder + "/";
                      const songs::SongScore score = songs::scoreSong(*song);
                      for (const auto difficulty : songs::difficultiesOf(*song)) {
                        out.writeText(folder + song->folder + songs::suffixOf(difficulty) + ".json",
                                      songs::chartText(*song, score, difficulty));
                      }
                      out.writeText(folder + "meta.txt", songs::metaText(*song));
                      if (const auto dialogue = songs::dialogueText(*song)) out.writeText(folder + "dialogue.txt", *dialogue);
                    }});
  }
  return jobs;
}

}  // namespace assetgen
