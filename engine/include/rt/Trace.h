#pragma once
// Trace lines carry the source position, "File.cpp:LINE: text". A test can
// capture them by installing a sink.
#include <functional>
#include <sstream>
#include <string>
#include <string_view>

namespace rt {

using TraceSink = std::function<void(const std::string& line)>;

/// Replaces where trace lines go (stderr by default); returns the old sink.
/// An empty sink restores stderr.
TraceSink setTraceSink(TraceSink sink);

/// Writes one line "file:line: text" to the current sink. `file` is cut to
/// its last path component.
void trace(std::string_view file, int line, std::string_view text);

namespace detail {
template <typename... Args>
std::string concat(const Args&... args) {
  std::ostringstream out;
  (out << ... << args);
  return out.str();
}
}  // namespace detail

}  // namespace rt

/// TRACE("missing image ", path) prints "Sprite.cpp:42: missing image ...".
#define TRACE(...) ::rt::trace(__FILE__, __LINE__, ::rt::detail::concat(__VA_ARGS__))
