/*
 * Turns painted frames and a stereo buffer into an MP4 by running ffmpeg as a child process. The
 * sound goes through a temporary WAV beside the output, while raw frames are drawn one at a time
 * on a reused cairo surface and written to the child's standard input. Closing the pipe tells
 * ffmpeg that the video has ended, and its exit status then decides between returning and
 * throwing. The order in which pipe ends are closed matters, since either process could otherwise
 * wait forever.
 */
#include "video/VideoEncoder.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "rt/Error.h"

// POSIX leaves it to the program to declare this variable.
extern char** environ;

namespace assetgen::video {

namespace {

void writeWav(const std::filesystem::path& path, const audio::StereoBuffer& sound) {
  std::vector<char> bytes;
  // Appends the low `size` bytes of a value, lowest first, as WAV requires on any host: put(16, 4)
  // gives 10 00 00 00 in hex.
  auto put = [&](std::uint32_t value, int size) {
    for (int i = 0; i < size; ++i) bytes.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
  };
  const auto frames = static_cast<std::uint32_t>(sound.frames());
  // Two channels of 16-bit samples make 4 bytes per frame.
  const std::uint32_t dataBytes = frames * 4;
  bytes.insert(bytes.end(), {'R', 'I', 'F', 'F'});
  // The RIFF size leaves out its own 8-byte chunk header: 4 bytes for WAVE, 24 for the fmt chunk
  // and 8 for the data chunk header make 36.
  put(36 + dataBytes, 4);
  bytes.insert(bytes.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
  put(16, 4);
  put(1, 2);  // PCM
  put(2, 2);
  put(audio::kSampleRate, 4);
  put(audio::kSampleRate * 4, 4);
  put(4, 2);
  put(16, 2);
  bytes.insert(bytes.end(), {'d', 'a', 't', 'a'});
  put(dataBytes, 4);
  for (std::uint32_t i = 0; i < frames; ++i) {
    for (float sample : {sound.left()[i], sound.right()[i]}) {
      // Clamping comes before scaling so that loud samples saturate instead of wrapping: 1.5
      // becomes 32767, and -1.0 becomes -32767.
      const long value = std::lround(std::fmax(-1.0f, std::fmin(1.0f, sample)) * 32767.0f);
      put(static_cast<std::uint32_t>(static_cast<std::uint16_t>(static_cast<std::int16_t>(value))), 2);
    }
  }
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!out) throw rt::Error("cannot write the soundtrack " + path.string());
}

// Removes the temporary soundtrack however the encode ends.
struct TemporaryFile {
  std::filesystem::path path;
  ~TemporaryFile() {
    std::error_code ignored;
    std::filesystem::remove(path, ignored);
  }
};

// A write to a pipe whose reader has died raises SIGPIPE, which would end
// the whole generator. Blocked on this thread, it turns into EPIPE; the
// pending signal is then taken back so it never fires later.
class SigpipeGuard {
 public:
  SigpipeGuard() {
    sigemptyset(&pipe_);
    sigaddset(&pipe_, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &pipe_, &old_);
  }
  ~SigpipeGuard() {
    const timespec now{0, 0};
    // The zero timeout makes this a poll. It has to finish before the old mask returns, or a
    // pending signal would be delivered at that moment.
    while (sigtimedwait(&pipe_, nullptr, &now) > 0) {
    }
    pthread_sigmask(SIG_SETMASK, &old_, nullptr);
  }
  SigpipeGuard(const SigpipeGuard&) = delete;
  SigpipeGuard& operator=(const SigpipeGuard&) = delete;

 private:
  sigset_t pipe_;
  sigset_t old_;
};

// A pipe may accept part of a buffer, so the loop goes on from the first unwritten byte. Returns
// false once a write fails for a reason other than an interruption.
bool writeAll(int fd, const unsigned char* data, std::size_t size) {
  while (size > 0) {
    const ssize_t written = write(fd, data, size);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    data += written;
    size -= static_cast<std::size_t>(written);
  }
  return true;
}

pid_t startFfmpeg(const std::vector<std::string>& args, int stdinFd) {
  std::vector<char*> argv;
  // These pointers borrow the strings in `args`, which must stay unchanged until the spawn call
  // returns.
  for (const auto& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // The copy made as descriptor 0 doesn't inherit close-on-exec, so it survives into ffmpeg while
  // the original closes.
  posix_spawn_file_actions_adddup2(&actions, stdinFd, 0);
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  sigset_t none;
  sigemptyset(&none);
  // A child inherits the caller's signal mask, so without this ffmpeg would run with SIGPIPE
  // blocked.
  posix_spawnattr_setsigmask(&attributes, &none);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK);
  pid_t pid = 0;
  const int status = posix_spawnp(&pid, "ffmpeg", &actions, &attributes, argv.data(), environ);
  posix_spawnattr_destroy(&attributes);
  posix_spawn_file_actions_destroy(&actions);
  // posix_spawnp returns the error number itself, so errno isn't consulted.
  if (status != 0) throw rt::Error(std::string("cannot start ffmpeg: ") + std::strerror(status));
  return pid;
}

}  // namespace

void encodeVideo(const std::filesystem::path& file, const VideoSpec& video, const FramePainter& paint,
                 const audio::StereoBuffer& soundtrack) {
  // For week1cutscene.mp4 this is week1cutscene.soundtrack.wav. Creating the owner before writing
  // means a half-written file is removed as well.
  const TemporaryFile wav{file.parent_path() / (file.stem().string() + ".soundtrack.wav")};
  writeWav(wav.path, soundtrack);

  const std::string size = std::to_string(video.width) + "x" + std::to_string(video.height);
  const std::vector<std::string> args = {
      "ffmpeg", "-nostdin", "-hide_banner", "-loglevel", "error", "-y",
      // Cairo's ARGB32 is B, G, R, A in memory on little-endian machines.
      "-f", "rawvideo", "-pix_fmt", "bgra", "-s", size, "-r", std::to_string(video.fps), "-i", "pipe:0",
      "-i", wav.path.string(), "-map", "0:v", "-map", "1:a",
      "-c:v", "libx264", "-preset", "veryfast", "-crf", "26", "-pix_fmt", "yuv420p",
      "-c:a", "aac", "-b:a", "128k", "-threads", "1",
      "-fflags", "+bitexact", "-flags:v", "+bitexact", "-flags:a", "+bitexact", "-map_metadata", "-1",
      "-f", "mp4", file.string()};

  int fds[2];
  // Close-on-exec keeps the pipe's write end out of ffmpeg, which would otherwise hold its own
  // input open and never see it end.
  if (pipe2(fds, O_CLOEXEC) != 0) throw rt::Error("cannot make a pipe for ffmpeg: " + std::string(std::strerror(errno)));
  const SigpipeGuard guard;
  pid_t pid = 0;
  try {
    pid = startFfmpeg(args, fds[0]);
  } catch (...) {
    close(fds[0]);
    close(fds[1]);
    throw;
  }
  // With the read end closed here, a dead ffmpeg leaves no reader and writes fail, rather than
  // blocking once the pipe is full.
  close(fds[0]);

  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, video.width, video.height);
  cairo_t* cr = cairo_create(surface);
  bool fed = true;
  for (int index = 0; index < video.frames && fed; ++index) {
    // Save and restore keep a painter's transform, clip or colour from reaching the next frame.
    cairo_save(cr);
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_paint(cr);
    paint(cr, index);
    cairo_restore(cr);
    // Cairo has to finish pending drawing before the pixels are read directly.
    cairo_surface_flush(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    for (int row = 0; row < video.height && fed; ++row) {
      // Rows are sent singly because cairo may pad them, and ffmpeg expects exactly width * 4
      // bytes, 5120 for a width of 1280.
      fed = writeAll(fds[1], data + static_cast<std::ptrdiff_t>(row) * stride, static_cast<std::size_t>(video.width) * 4);
    }
  }
  cairo_destroy(cr);
  cairo_surface_destroy(surface);
  // ffmpeg finishes the file after its input ends, so this has to come before the wait.
  close(fds[1]);

  int status = 0;
  while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  // A broken feed counts as failure even if ffmpeg exits with 0. A child ended by a signal has no
  // exit status and is reported as -1.
  if (!fed || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    throw rt::Error("ffmpeg failed to encode " + file.string() + " (exit status " +
                    std::to_string(WIFEXITED(status) ? WEXITSTATUS(status) : -1) + ")");
  }
}

}  // namespace assetgen::video
