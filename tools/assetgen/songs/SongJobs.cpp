// Three jobs per song: the instrumental, the voices and the text files
// (charts, meta.txt, dialogue.txt). Each recomputes the song's score, which
// is cheap and deterministic, so the tracks encode in parallel.
#include <algorithm>

#include "Job.h"
#include "audio/VorbisWriter.h"
#include "songs/Chart.h"
#include "songs/SongAudio.h"
#include "songs/SongText.h"

namespace assetgen {

std::vector<Job> songJobs() {
  std::vector<const songs::SongInfo*> order;
  for (const auto& song : songs::songCatalogue()) order.push_back(&song);
  std::stable_sort(order.begin(), order.end(), [](auto* a, auto* b) { return a->seconds() > b->seconds(); });

  std::vector<Job> jobs;
  for (const songs::SongInfo* song : order) {
    jobs.push_back({"song " + song->name + " instrumental", [song](const Output& out) {
                      const auto buffer = songs::renderInstrumental(*song, songs::scoreSong(*song));
                      out.writeBytes("assets/music/" + song->name + "_Inst.ogg", audio::encodeVorbis(buffer));
                    }});
    jobs.push_back({"song " + song->name + " voices", [song](const Output& out) {
                      const auto buffer = songs::renderVoices(*song, songs::scoreSong(*song));
                      out.writeBytes("assets/music/" + song->name + "_Voices.ogg", audio::encodeVorbis(buffer));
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
