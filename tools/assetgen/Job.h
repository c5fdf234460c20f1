#pragma once
// The generator's unit of work: one independent asset (or a small family of
// assets that must agree, such as a song's tracks and charts). Jobs run in
// parallel; each writes only below the output root and must be
// deterministic (same inputs, same bytes).
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace assetgen {

/// Where a job writes. Paths are relative to the game folder
/// ("assets/images/alphabet.png").
class Output {
 public:
  explicit Output(std::filesystem::path root) : root_(std::move(root)) {}
  const std::filesystem::path& root() const { return root_; }
  /// The absolute path for a relative one, with its parent folders made.
  std::filesystem::path prepare(const std::string& relative) const;
  void writeText(const std::string& relative, const std::string& text) const;
  void writeBytes(const std::string& relative, const std::vector<unsigned char>& bytes) const;

 private:
  std::filesystem::path root_;
};

struct Job {
  std::string name;
  std::function<void(const Output&)> run;
};

/// Each family of generators lists its jobs here.
std::vector<Job> imageJobs();   // images, atlases, portraits, UI art
std::vector<Job> soundJobs();   // sound effects and non-song music
std::vector<Job> songJobs();    // song tracks, charts and per-song text
std::vector<Job> otherJobs();   // data text files, videos, fonts, licences

}  // namespace assetgen
