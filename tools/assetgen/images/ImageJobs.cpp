// One job per sheet or image family, so they all draw in parallel.
#include "Job.h"
#include "images/Catalogue.h"
#include "images/CharacterSheets.h"
#include "images/Families.h"

namespace assetgen {

std::vector<Job> imageJobs() {
  using namespace images;
  std::vector<Job> jobs;
  for (const auto& sheet : characterSheets())
    jobs.push_back({"image " + sheet.key, [&sheet](const Output& out) { writeCharacterSheet(sheet, out); }});
  addNoteJobs(jobs);
  addHudJobs(jobs);
  addAlphabetJobs(jobs);
  addStageJobs(jobs);
  addTitleJobs(jobs);
  addMenuJobs(jobs);
  addDialogueJobs(jobs);
  addScreenJobs(jobs);
  return jobs;
}

}  // namespace assetgen
