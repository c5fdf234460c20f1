// Data text files, the two cutscenes, and the fonts with their licences.
#include "Job.h"
#include "fonts/FontFiles.h"
#include "text/DataFiles.h"
#include "video/Cutscenes.h"

namespace assetgen {

std::vector<Job> otherJobs() {
  std::vector<Job> jobs = {
      {"video week1cutscene",
       [](const Output& out) { video::writeWeekOneCutscene(out.prepare("assets/videos/week1cutscene.mp4")); }},
      {"video qzvPlaceholderCutscene",
       [](const Output& out) { video::writePlaceholderCutscene(out.prepare("assets/videos/qzvPlaceholderCutscene.mp4")); }},
      fontJob(),
      {"data text files",
       [](const Output& out) {
         for (const auto& file : text::dataFiles()) out.writeText(file.path, file.text);
       }},
  };
  return jobs;
}

}  // namespace assetgen
