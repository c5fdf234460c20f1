// assetgen GAME_DIR: generates the game's asset tree (assets/,
// manifest/default.json, licenses/fonts/) into GAME_DIR.
// assetgen --preview DIR [GAME_DIR]: writes preview pictures and summaries
// of an already generated tree (default: the working directory) into DIR.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "Job.h"
#include "JobRunner.h"
#include "Manifest.h"
#include "preview/Previews.h"

namespace {

int generate(const std::filesystem::path& root) {
  const auto start = std::chrono::steady_clock::now();
  // A file left from an older run would end up in the manifest.
  for (const char* folder : {"assets", "manifest", "licenses"}) std::filesystem::remove_all(root / folder);

  // Songs take longest, so they start first and the short jobs fill the gaps.
  std::vector<assetgen::Job> jobs;
  for (auto* family : {&assetgen::songJobs, &assetgen::otherJobs, &assetgen::imageJobs, &assetgen::soundJobs}) {
    for (auto& job : (*family)()) jobs.push_back(std::move(job));
  }
  const unsigned workers = std::max(1u, std::thread::hardware_concurrency());
  const auto failures = assetgen::runJobs(jobs, assetgen::Output(root), workers);
  for (const auto& failure : failures) std::fprintf(stderr, "assetgen: %s\n", failure.c_str());
  if (!failures.empty()) return 1;

  assetgen::writeManifest(root);
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::printf("assetgen: %zu jobs on %u threads in %.1f s into %s\n", jobs.size(), workers, seconds,
              root.string().c_str());
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (args.size() >= 2 && args.size() <= 3 && args[0] == "--preview") {
      assetgen::writePreviews(args.size() == 3 ? args[2] : ".", args[1]);
      return 0;
    }
    if (args.size() == 1 && args[0].rfind("--", 0) != 0) return generate(args[0]);
    std::fprintf(stderr, "usage: assetgen GAME_DIR\n       assetgen --preview DIR [GAME_DIR]\n");
    return 2;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "assetgen: %s\n", e.what());
    return 1;
  }
}
