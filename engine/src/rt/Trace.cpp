/*
 * Formats messages as "file:line: text", with directories cut off the file, and passes them to the
 * installed sink, or to stderr if there is none. One mutex guards both replacing the sink and
 * calling it.
 */
#include "rt/Trace.h"

#include <cstdio>
#include <mutex>

namespace rt {
namespace {

std::mutex& sinkMutex() {
  static std::mutex m;
  return m;
}

TraceSink& currentSink() {
  static TraceSink sink;
  return sink;
}

}  // namespace

TraceSink setTraceSink(TraceSink sink) {
  std::lock_guard lock(sinkMutex());
  TraceSink old = std::move(currentSink());
  currentSink() = std::move(sink);
  return old;
}

void trace(std::string_view file, int line, std::string_view text) {
  auto slash = file.find_last_of('/');
  if (slash != std::string_view::npos) file.remove_prefix(slash + 1);
  std::string out;
  out.reserve(file.size() + text.size() + 16);
  out.append(file).append(":").append(std::to_string(line)).append(": ").append(text);
  std::lock_guard lock(sinkMutex());
  if (currentSink()) {
    // Runs under the non-recursive mutex, so a sink must not call trace() or setTraceSink()
    // itself.
    currentSink()(out);
  } else {
    std::fprintf(stderr, "%s\n", out.c_str());
  }
}

}  // namespace rt
