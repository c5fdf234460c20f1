/*
 * Asks where to save a text by running zenity from a worker thread, writes the file there, and
 * reports to the listeners through the post function. save() creates a Job shared by the dialog,
 * the worker and the posted task, so it lives until the last of them is done. The destructor marks
 * the job abandoned, ends a running zenity and joins the worker; a task still queued then does
 * nothing.
 */
#include "platform/SaveDialog.h"

#include "platform/AtomicFile.h"
#include "platform/SafeFileName.h"
#include "rt/Trace.h"

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <mutex>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <variant>
#include <vector>

extern char** environ;

namespace fs = std::filesystem;

namespace platform {

namespace {

/// The dialog process, shared by the worker that runs it and the owner
/// that may have to close it.
struct DialogProcess {
  std::mutex mutex;
  bool abandoned = false;  // the owner is gone: start nothing, deliver nothing
  pid_t pid = 0;           // the running zenity, 0 when none
};

struct Chosen {
  fs::path path;
};
struct Cancelled {};
// Unlike Cancelled, this still leads to a file: it is written to the current folder under the
// default name.
struct Unavailable {};
using Answer = std::variant<Chosen, Cancelled, Unavailable>;

/// Runs zenity and returns what the user chose.
Answer askUser(DialogProcess& process, const std::string& defaultName) {
  int out[2];
  if (::pipe2(out, O_CLOEXEC) != 0) return Unavailable{};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // The pipe itself is closed on exec, but the copy made by dup2 is not, so zenity keeps only its
  // standard output.
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  std::string filename = "--filename=" + defaultName;
  // argv borrows this string's buffer, so it must stay unchanged until the spawn returns.
  std::vector<char*> argv = {const_cast<char*>("zenity"), const_cast<char*>("--file-selection"),
                             const_cast<char*>("--save"), const_cast<char*>("--confirm-overwrite"),
                             filename.data(), nullptr};
  pid_t pid = 0;
  int spawnError = 0;
  {
    // Checking, starting and storing the pid happen under one lock, so the destructor either
    // prevents the start or finds a pid to signal.
    std::lock_guard lock(process.mutex);
    if (!process.abandoned) {
      spawnError = posix_spawnp(&pid, "zenity", &actions, nullptr, argv.data(), environ);
      if (spawnError == 0) process.pid = pid;
    } else {
      spawnError = ECANCELED;
    }
  }
  // The parent's write end is closed next; while it stayed open, the read loop would never reach
  // end of file.
  posix_spawn_file_actions_destroy(&actions);
  ::close(out[1]);
  if (spawnError != 0) {
    ::close(out[0]);
    return Unavailable{};
  }

  std::string chosen;
  char buffer[4096];
  for (;;) {
    const ssize_t n = ::read(out[0], buffer, sizeof buffer);
    if (n == 0) break;
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) break;
    chosen.append(buffer, static_cast<std::size_t>(n));
  }
  ::close(out[0]);

  // Wait without reaping first, so that the pid cannot be reused while the
  // destructor might still signal it.
  siginfo_t info{};
  while (::waitid(P_PID, static_cast<id_t>(pid), &info, WEXITED | WNOWAIT) != 0 && errno == EINTR) {
  }
  {
    // Once this is 0 the destructor sends no signal, and the process can be reaped.
    std::lock_guard lock(process.mutex);
    process.pid = 0;
  }
  int status = 0;
  while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }

  if (!WIFEXITED(status)) return Cancelled{};  // closed by the destructor
  // zenity exits with 1 when the user cancels.
  if (WEXITSTATUS(status) == 1) return Cancelled{};
  while (!chosen.empty() && (chosen.back() == '\n' || chosen.back() == '\r')) chosen.pop_back();
  // Any other failure, or success without a path, counts as having had no dialog.
  if (WEXITSTATUS(status) != 0 || chosen.empty()) return Unavailable{};
  return Chosen{chosen};
}

}  // namespace

struct SaveDialog::Job {
  std::string text;
  std::string defaultName;
  Listeners listeners;
  // Set when the posted task runs, not when the file is written, so isOpen() stays true in
  // between.
  std::atomic<bool> delivered{false};
  DialogProcess process;

  bool abandoned() {
    std::lock_guard lock(process.mutex);
    return process.abandoned;
  }
};

SaveDialog::SaveDialog(Post post) : post_(std::move(post)) {}

SaveDialog::~SaveDialog() {
  if (job_) {
    std::lock_guard lock(job_->process.mutex);
    job_->process.abandoned = true;
    if (job_->process.pid > 0) ::kill(job_->process.pid, SIGTERM);
  }
  // The lock above is released before this join, since the worker needs the same mutex to finish;
  // joining under it would deadlock.
  if (worker_.joinable()) worker_.join();
}

bool SaveDialog::isOpen() const { return job_ && !job_->delivered; }

// Returns false while an earlier dialog is open, and then calls none of the new listeners.
bool SaveDialog::save(std::string text, std::string defaultName, Listeners listeners) {
  if (isOpen()) return false;
  // Assigning over a thread that is still joinable would terminate the program.
  if (worker_.joinable()) worker_.join();  // the last dialog's worker has finished its work
  job_ = std::make_shared<Job>();
  job_->text = std::move(text);
  // Encoding turns "a/b.txt" into "a%2Fb.txt", so the name adds no folder to the fallback path
  // either.
  job_->defaultName = safeFileName(defaultName);
  job_->listeners = std::move(listeners);
  // Captures copies of job_ and post_ rather than this, so the worker touches no member of the
  // dialog.
  worker_ = std::thread([job = job_, post = post_] {
    Answer answer = askUser(job->process, job->defaultName);
    // Checked before any writing: an owner that closed the dialog gets neither a file nor a call.
    if (job->abandoned()) return;
    Task deliver;
    if (std::holds_alternative<Cancelled>(answer)) {
      deliver = [job] {
        if (job->listeners.onCancel) job->listeners.onCancel();
      };
    } else {
      fs::path path;
      if (auto* chosen = std::get_if<Chosen>(&answer)) {
        path = chosen->path;
      } else {
        std::error_code ec;
        path = fs::current_path(ec) / job->defaultName;
        TRACE("no save dialog (zenity) available; writing ", path.string());
      }
      if (writeFileAtomically(path, job->text)) {
        deliver = [job, path] {
          if (job->listeners.onComplete) job->listeners.onComplete(path.string());
        };
      } else {
        deliver = [job, path] {
          if (job->listeners.onError) job->listeners.onError("cannot write " + path.string());
        };
      }
    }
    post([job, deliver] {
      // Checked again, since the owner may have gone while the task was queued.
      if (job->abandoned()) return;
      // Set before the listener runs, so isOpen() is already false inside it.
      job->delivered = true;
      deliver();
    });
  });
  return true;
}

}  // namespace platform
