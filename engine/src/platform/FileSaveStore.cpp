#include "platform/FileSaveStore.h"

#include "platform/SlotName.h"
#include "rt/Trace.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace platform {
namespace {

fs::path dataHome() {
  // The base directory rules: XDG_DATA_HOME only counts when absolute.
  const char* xdg = std::getenv("XDG_DATA_HOME");
  if (xdg && xdg[0] == '/') return xdg;
  const char* home = std::getenv("HOME");
  if (!home || home[0] != '/') {
    const passwd* user = getpwuid(getuid());
    home = user ? user->pw_dir : "/tmp";
  }
  return fs::path(home) / ".local" / "share";
}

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

FileSaveStore::FileSaveStore(std::string_view company, std::string_view file)
    : root_(dataHome() / slotFileName(company) / slotFileName(file)) {}

fs::path FileSaveStore::slotFile(const SaveSlot& slot) const {
  fs::path dir = slot.path.empty() ? root_ : root_ / slotFileName(slot.path);
  return dir / (slotFileName(slot.name) + ".json");
}

std::string FileSaveStore::describe(const SaveSlot& slot) const { return slotFile(slot).string(); }

std::optional<std::string> FileSaveStore::read(const SaveSlot& slot) {
  const fs::path file = slotFile(slot);
  const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    if (errno != ENOENT) TRACE("cannot read save ", file.string(), ": ", errnoText());
    return std::nullopt;
  }
  std::string text;
  char buffer[65536];
  for (;;) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n == 0) break;
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      TRACE("cannot read save ", file.string(), ": ", errnoText());
      ::close(fd);
      return std::nullopt;
    }
    text.append(buffer, static_cast<std::size_t>(n));
  }
  ::close(fd);
  return text;
}

bool FileSaveStore::write(const SaveSlot& slot, std::string_view text) {
  const fs::path file = slotFile(slot);
  const fs::path dir = file.parent_path();
  const fs::path temp = file.string() + ".tmp";
  std::error_code ec;
  fs::create_directories(dir, ec);
  if (ec) {
    TRACE("cannot make save folder ", dir.string(), ": ", ec.message());
    return false;
  }
  const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (fd < 0) {
    TRACE("cannot write save ", temp.string(), ": ", errnoText());
    return false;
  }
  const auto fail = [&](const char* what) {
    TRACE("cannot ", what, " save ", temp.string(), ": ", errnoText());
    ::close(fd);
    ::unlink(temp.c_str());
    return false;
  };
  // A stop asked for by the crash hook leaves the files as a crash would.
  const auto stop = [&] {
    ::close(fd);
    return false;
  };
  if (!writeAll(fd, text)) return fail("write");
  if (!reached(WriteStep::TempWritten)) return stop();
  if (::fsync(fd) != 0) return fail("sync");
  if (!reached(WriteStep::TempSynced)) return stop();
  if (::close(fd) != 0) {
    TRACE("cannot write save ", temp.string(), ": ", errnoText());
    ::unlink(temp.c_str());
    return false;
  }
  if (!reached(WriteStep::BeforeRename)) return false;
  if (::rename(temp.c_str(), file.c_str()) != 0) {
    TRACE("cannot replace save ", file.string(), ": ", errnoText());
    ::unlink(temp.c_str());
    return false;
  }
  if (!reached(WriteStep::Renamed)) return false;
  // The rename itself is durable only once the folder is synced.
  if (!syncDirectory(dir)) TRACE("cannot sync save folder ", dir.string(), ": ", errnoText());
  return true;
}

bool FileSaveStore::erase(const SaveSlot& slot) {
  const fs::path file = slotFile(slot);
  std::error_code ec;
  fs::remove(file, ec);
  if (ec) TRACE("cannot erase save ", file.string(), ": ", ec.message());
  return !ec;
}

void FileSaveStore::keepAside(const SaveSlot& slot) {
  const fs::path file = slotFile(slot);
  const fs::path bad = file.string() + ".bad";
  std::error_code ec;
  fs::rename(file, bad, ec);
  if (ec) {
    TRACE("cannot move unreadable save ", file.string(), " aside: ", ec.message());
  } else {
    TRACE("unreadable save kept as ", bad.string(), "; the slot starts empty");
  }
}

}  // namespace platform
