#pragma once
// The image families; each adds one job per sheet or image it draws.
#include <vector>

#include "Job.h"

namespace assetgen::images {

void addNoteJobs(std::vector<Job>& jobs);
void addHudJobs(std::vector<Job>& jobs);
void addAlphabetJobs(std::vector<Job>& jobs);
void addStageJobs(std::vector<Job>& jobs);
void addTitleJobs(std::vector<Job>& jobs);
void addMenuJobs(std::vector<Job>& jobs);
void addScreenJobs(std::vector<Job>& jobs);
void addDialogueJobs(std::vector<Job>& jobs);

}  // namespace assetgen::images
