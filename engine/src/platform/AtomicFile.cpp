/*
 * Replaces a file so that a crash leaves either the old text or the new one: the text goes to a
 * ".tmp" file, is synced, and is renamed over the target. The hook is asked after each stage and
 * can stop the sequence there.
 */
#include "platform/AtomicFile.h"

#include "rt/Trace.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace platform {
namespace {

std::string errnoText() { return std::strerror(errno); }

/// Writes all of `text` to `fd`, retrying short writes and interruptions.
bool writeAll(int fd, std::string_view text) {
  while (!text.empty()) {
    const ssize_t n = ::write(fd, text.data(), text.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    text.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

bool syncDirectory(const fs::path& dir) {
  const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return false;
  const bool ok = ::fsync(fd) == 0;
  ::close(fd);
  return ok;
}

}  // namespace

bool writeFileAtomically(const fs::path& file, std::string_view text, const AtomicWriteHook& hook) {
  // No hook means go on; a hook goes on by returning true.
  const auto reached = [&](AtomicWriteStep step) { return !hook || hook(step); };
  // The temporary sits beside the target because rename() cannot cross file systems.
  const fs::path temp = file.string() + ".tmp";
  const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (fd < 0) {
    TRACE("cannot write ", temp.string(), ": ", errnoText());
    return false;
  }
  const auto fail = [&](const char* what) {
    TRACE("cannot ", what, " ", temp.string(), ": ", errnoText());
    ::close(fd);
    ::unlink(temp.c_str());
    return false;
  };
  // A stop asked for by the hook leaves the files as a crash would.
  const auto stop = [&] {
    ::close(fd);
    return false;
  };
  if (!writeAll(fd, text)) return fail("write");
  if (!reached(AtomicWriteStep::TempWritten)) return stop();
  // The data must be on disk before the rename, or a crash could leave the final name on an empty
  // or partial file.
  if (::fsync(fd) != 0) return fail("sync");
  if (!reached(AtomicWriteStep::TempSynced)) return stop();
  if (::close(fd) != 0) {
    TRACE("cannot write ", temp.string(), ": ", errnoText());
    ::unlink(temp.c_str());
    return false;
  }
  // The descriptor is already closed here, so this returns directly; stop() would close it a
  // second time.
  if (!reached(AtomicWriteStep::BeforeRename)) return false;
  if (::rename(temp.c_str(), file.c_str()) != 0) {
    TRACE("cannot replace ", file.string(), ": ", errnoText());
    ::unlink(temp.c_str());
    return false;
  }
  if (!reached(AtomicWriteStep::Renamed)) return false;
  // The rename itself is durable only once the folder is synced.
  const fs::path dir = file.has_parent_path() ? file.parent_path() : fs::path(".");
  // The new text is already in place, so a failed folder sync is traced but still counts as
  // success.
  if (!syncDirectory(dir)) TRACE("cannot sync folder ", dir.string(), ": ", errnoText());
  return true;
}

}  // namespace platform
