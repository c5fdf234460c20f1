#pragma once
// Runs a program found on PATH with exactly the given arguments (no shell)
// and waits for it.
#include <spawn.h>
#include <sys/wait.h>

#include <string>
#include <vector>

extern char** environ;

namespace testsupport {

/// Its exit status, or −1 when it could not be started.
inline int runProgram(std::vector<std::string> args) {
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  pid_t pid;
  if (posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return -1;
  int status = 0;
  if (waitpid(pid, &status, 0) != pid) return -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

/// Makes a short H.264 clip with sound at `path` with ffmpeg: `frames`
/// frames of its test pattern at 25 a second; the exit status as above.
inline int makeClip(const std::string& path, const std::string& size, int frames) {
  const std::string seconds = std::to_string(frames / 25.0);
  return runProgram({"ffmpeg", "-hide_banner", "-loglevel", "error", "-y", "-f", "lavfi", "-i",
                     "testsrc=size=" + size + ":rate=25", "-f", "lavfi", "-i", "sine=frequency=440:sample_rate=44100",
                     "-frames:v", std::to_string(frames), "-t", seconds, "-c:v", "libx264", "-pix_fmt", "yuv420p",
                     "-c:a", "aac", path});
}

}  // namespace testsupport
