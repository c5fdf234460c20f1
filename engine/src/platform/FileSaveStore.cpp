/*
 * Stores each save slot as a ".json" file under the user's data folder. Reading, writing, erasing
 * and setting aside all get their path from slotFile, so they agree on where a slot lives.
 * Failures are traced with the path concerned, and all but keepAside also report them to the
 * caller.
 */
#include "platform/FileSaveStore.h"

#include "platform/AtomicFile.h"
#include "platform/SafeFileName.h"
#include "rt/Trace.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <pwd.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace platform {
namespace {

fs::path dataHome() {
  // The base directory rules: XDG_DATA_HOME only counts when absolute.
  const char* xdg = std::getenv("XDG_DATA_HOME");
  if (xdg && xdg[0] == '/') return xdg;
  const char* home = std::getenv("HOME");
  // A missing or relative HOME gives way to the password database, and a user unknown there to
  // /tmp.
  if (!home || home[0] != '/') {
    const passwd* user = getpwuid(getuid());
    home = user ? user->pw_dir : "/tmp";
  }
  return fs::path(home) / ".local" / "share";
}

std::string errnoText() { return std::strerror(errno); }

}  // namespace

FileSaveStore::FileSaveStore(std::string_view company, std::string_view file)
    : root_(dataHome() / safeFileName(company) / safeFileName(file)) {}

fs::path FileSaveStore::slotFile(const SaveSlot& slot) const {
  // The slot path is encoded as a whole, so "a/b" becomes the single folder "a%2Fb", not two
  // nested ones. An empty path puts the file straight into root_.
  fs::path dir = slot.path.empty() ? root_ : root_ / safeFileName(slot.path);
  return dir / (safeFileName(slot.name) + ".json");
}

std::string FileSaveStore::describe(const SaveSlot& slot) const { return slotFile(slot).string(); }

std::optional<std::string> FileSaveStore::read(const SaveSlot& slot) {
  const fs::path file = slotFile(slot);
  const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    // A slot that was never written is an ordinary case, so only other errors are traced.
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
      // What was read so far is dropped, so a caller never takes half a save for a whole one.
      return std::nullopt;
    }
    text.append(buffer, static_cast<std::size_t>(n));
  }
  ::close(fd);
  return text;
}

bool FileSaveStore::write(const SaveSlot& slot, std::string_view text) {
  const fs::path file = slotFile(slot);
  std::error_code ec;
  // Folders are made on writing, not in the constructor, so reading alone creates nothing. Folders
  // that already exist are no error.
  fs::create_directories(file.parent_path(), ec);
  if (ec) {
    TRACE("cannot make save folder ", file.parent_path().string(), ": ", ec.message());
    return false;
  }
  return writeFileAtomically(file, text, crashHook_);
}

bool FileSaveStore::erase(const SaveSlot& slot) {
  const fs::path file = slotFile(slot);
  std::error_code ec;
  // Removing a file that is not there sets no error, so erasing an empty slot succeeds.
  fs::remove(file, ec);
  if (ec) TRACE("cannot erase save ", file.string(), ": ", ec.message());
  return !ec;
}

void FileSaveStore::keepAside(const SaveSlot& slot) {
  const fs::path file = slotFile(slot);
  // "<name>.json.bad", then "<name>.json.bad.1", ...: an earlier unreadable
  // save kept aside is never overwritten.
  std::error_code ec;
  fs::path bad = file.string() + ".bad";
  // With ".bad" and ".bad.1" present, the loop stops at ".bad.2". If exists() itself fails, it
  // returns false and sets ec, which ends the loop and skips the rename.
  for (int n = 1; fs::exists(bad, ec); ++n) {
    bad = file.string() + ".bad." + std::to_string(n);
  }
  if (!ec) fs::rename(file, bad, ec);
  if (ec) {
    TRACE("cannot move unreadable save ", file.string(), " aside: ", ec.message());
  } else {
    TRACE("unreadable save kept as ", bad.string(), "; the slot starts empty");
  }
}

}  // namespace platform
