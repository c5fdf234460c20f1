// The generator's framework: jobs write only inside the game folder, one
// broken job does not hide the others, and the same inputs give the same
// bytes.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "Job.h"
#include "JobRunner.h"
#include "TreeFiles.h"
#include "support/TempDir.h"

namespace fs = std::filesystem;

namespace {

std::map<std::string, std::string> contents(const fs::path& root) {
  std::map<std::string, std::string> files;
  for (const auto& entry : fs::recursive_directory_iterator(root)) {
    if (entry.is_regular_file()) files[entry.path().lexically_relative(root).generic_string()] = assetgen::test::readFile(entry.path());
  }
  return files;
}

// A slice of every family that the generator's determinism rests on: the
// synthesised song tracks and charts, sounds, menu music, the videos made
// through ffmpeg, text files, fonts, and an atlas and a grid sheet.
std::vector<assetgen::Job> sampleJobs() {
  std::vector<assetgen::Job> picked;
  auto take = [&](std::vector<assetgen::Job> jobs, const std::vector<std::string>& names) {
    for (auto& job : jobs) {
      for (const auto& name : names) {
        if (job.name.find(name) != std::string::npos) picked.push_back(std::move(job));
      }
    }
  };
  take(assetgen::songJobs(), {"Tutorial"});
  take(assetgen::soundJobs(), {"intro3-evil", "death/emmi4", "gameOverEnd.ogg"});
  take(assetgen::otherJobs(), {"video", "data", "fonts"});
  take(assetgen::imageJobs(), {"NOTE_assets", "iconGrid"});
  return picked;
}

}  // namespace

TEST(Generator, OutputRefusesPathsThatLeaveTheGameFolder) {
  const testsupport::TempDir folder("assetgen-escape-");
  const assetgen::Output out(folder.path());
  for (const std::string& bad : std::vector<std::string>{"../x.txt", "/tmp/x.txt", "assets/../../x.txt", "assets\\x.txt", "",
                                                         std::string("a\0b", 3)}) {
    EXPECT_THROW(out.writeText(bad, "x"), std::exception) << bad;
  }
  out.writeText("assets/data/a/b.txt", "ok");
  EXPECT_EQ(assetgen::test::readFile(out.root() / "assets/data/a/b.txt"), "ok");
}

TEST(Generator, AFailingJobIsReportedAndTheOthersStillRun) {
  const testsupport::TempDir folder("assetgen-failing-");
  const assetgen::Output out(folder.path());
  const std::vector<assetgen::Job> jobs = {
      {"first", [](const assetgen::Output& o) { o.writeText("a.txt", "a"); }},
      {"broken", [](const assetgen::Output&) { throw std::runtime_error("no paint left"); }},
      {"last", [](const assetgen::Output& o) { o.writeText("c.txt", "c"); }},
  };
  const auto failures = assetgen::runJobs(jobs, out, 2);
  EXPECT_EQ(failures, std::vector<std::string>{"job broken: no paint left"});
  EXPECT_TRUE(fs::exists(out.root() / "a.txt"));
  EXPECT_TRUE(fs::exists(out.root() / "c.txt"));
}

TEST(Generator, SameInputsGiveTheSameBytes) {
  const auto jobs = sampleJobs();
  ASSERT_GE(jobs.size(), 10u);
  const testsupport::TempDir firstFolder("assetgen-first-"), secondFolder("assetgen-second-");
  const fs::path& first = firstFolder.path();
  const fs::path& second = secondFolder.path();
  EXPECT_TRUE(assetgen::runJobs(jobs, assetgen::Output(first), 4).empty());
  EXPECT_TRUE(assetgen::runJobs(jobs, assetgen::Output(second), 2).empty());
  const auto a = contents(first), b = contents(second);
  EXPECT_GE(a.size(), 10u);
  EXPECT_TRUE(a == b) << "two runs wrote different files";
  // And the same bytes as the tree the build generated.
  for (const auto& [path, bytes] : a) {
    if (path.rfind("assets/", 0) == 0) {
      EXPECT_TRUE(assetgen::test::readFile(path) == bytes) << path;
    }
  }
}
