// The game may be killed while it flushes its save. A child process starts
// on the save slot as the game does and flushes numbered records over and
// over until it is killed with SIGKILL at a random moment; then the slot must
// hold a whole record, the last one reported flushed or the one being
// flushed, and the next child starts on it.
#include "flx/core/Save.h"

#include "engine/platform/TempDataHome.h"
#include "support/GameNames.h"
#include "support/TraceCapture.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <optional>
#include <random>
#include <thread>

#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

constexpr int kKills = 1000;

/// The payload of record `n`: many pages long, each telling `n`, so that a
/// torn or mixed file cannot pass for a whole record.
std::string payloadFor(int n) {
  const std::string piece = std::to_string(n) + ";";
  std::string text;
  while (text.size() < 64 * 1024) text += piece;
  return text;
}

void fillRecord(flx::Save& save, int n) {
  save.data.set("flush", n);
  save.data.set("payload", payloadFor(n));
}

void report(int fd, int n) {
  if (::write(fd, &n, sizeof n) != static_cast<ssize_t>(sizeof n)) ::_exit(3);
}

/// The child: reports the record it started on, then flushes the next ones,
/// reporting each once its flush returned. It ends only when killed (or its
/// parent dies).
[[noreturn]] void flushUntilKilled(int reportFd) {
  ::prctl(PR_SET_PDEATHSIG, SIGKILL);
  flx::Save save(testsupport::gameSaveFiles());
  save.bind("data");
  int n = save.data["flush"].isInt() ? save.data["flush"].asInt() : -1;
  report(reportFd, n);
  for (;;) {
    fillRecord(save, ++n);
    if (!save.flush()) ::_exit(2);
    report(reportFd, n);
  }
}

/// Reads one number from the child; nullopt at its end (or after a minute
/// without one, so that a stuck child fails the test instead of hanging it).
std::optional<int> nextReport(int fd) {
  pollfd wait{fd, POLLIN, 0};
  if (::poll(&wait, 1, 60'000) != 1) return std::nullopt;
  int n = 0;
  if (::read(fd, &n, sizeof n) != static_cast<ssize_t>(sizeof n)) return std::nullopt;
  return n;
}

/// A kill keeps what the kernel holds, on the disk yet or not, so the
/// slot's folder lies in memory (/dev/shm) where there is one: the writes,
/// syncs and renames are the same, without waiting for a disk at each sync.
fs::path folderInMemory() {
  std::error_code ec;
  if (fs::is_directory("/dev/shm", ec) && ::access("/dev/shm", W_OK) == 0) return "/dev/shm";
  return fs::temp_directory_path();
}

/// The record the next start of the game reads from the slot, checked whole.
int recordOnDisk() {
  flx::Save loader(testsupport::gameSaveFiles());
  loader.bind("data");
  const int n = loader.data["flush"].isInt() ? loader.data["flush"].asInt() : -1;
  EXPECT_EQ(loader.data["payload"].asString(), payloadFor(n)) << "record " << n << " is not whole";
  return n;
}

}  // namespace

TEST(SaveKillTest, AKillInTheMiddleOfAFlushLeavesTheOldOrTheNewRecord) {
  TempDataHome home(folderInMemory());  // inherited by the children
  testsupport::TraceCapture traces;
  const fs::path slot = home.path() / "Quorvel" / "Quorvel" / "data.json";
  const fs::path temp = slot.string() + ".tmp";

  // A flush's time here and now sets the span the kills fall in: from the
  // child's start to a few flushes later.
  flx::Save parent(testsupport::gameSaveFiles());
  parent.bind("data");
  const auto start = Clock::now();
  for (int n = 0; n < 4; ++n) {
    fillRecord(parent, 0);
    ASSERT_TRUE(parent.flush());
  }
  const auto span = std::max<Clock::duration>((Clock::now() - start) * 3 / 4, std::chrono::microseconds(200));

  std::mt19937 random(16);
  std::uniform_int_distribution<Clock::rep> delay(0, span.count());
  int onDisk = 0;
  int tempLeft = 0;
  int unreportedNew = 0;
  for (int kill = 0; kill < kKills; ++kill) {
    SCOPED_TRACE("kill " + std::to_string(kill));
    int pipeFds[2];
    ASSERT_EQ(::pipe(pipeFds), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      ::close(pipeFds[0]);
      flushUntilKilled(pipeFds[1]);
    }
    ::close(pipeFds[1]);
    const std::optional<int> startedOn = nextReport(pipeFds[0]);
    std::this_thread::sleep_for(Clock::duration(delay(random)));
    ::kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    int reported = startedOn.value_or(-1);
    while (std::optional<int> n = nextReport(pipeFds[0])) reported = *n;
    ::close(pipeFds[0]);

    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the child ended by itself: " << status;
    ASSERT_EQ(startedOn, onDisk) << "the child did not start on the record left";
    ASSERT_GT(fs::file_size(slot), 0u);
    onDisk = recordOnDisk();
    ASSERT_TRUE(onDisk == reported || onDisk == reported + 1)
        << "record " << onDisk << " on disk after record " << reported << " was reported flushed";
    unreportedNew += onDisk == reported + 1;
    tempLeft += fs::exists(temp);
  }
  // The kills did land in the middle of writes, with the temp file still there.
  EXPECT_GT(tempLeft, 0);
  RecordProperty("kills_with_temp_file_left", tempLeft);
  RecordProperty("kills_after_an_unreported_flush", unreportedNew);
  EXPECT_TRUE(traces.lines().empty()) << traces.all();  // nothing was kept aside as unreadable

  // The next flush writes over a leftover temp file and leaves none.
  flx::Save last(testsupport::gameSaveFiles());
  last.bind("data");
  fillRecord(last, onDisk + 1);
  ASSERT_TRUE(last.flush());
  EXPECT_EQ(recordOnDisk(), onDisk + 1);
  EXPECT_FALSE(fs::exists(temp));
  EXPECT_EQ(std::distance(fs::directory_iterator(slot.parent_path()), fs::directory_iterator()), 1);
}
