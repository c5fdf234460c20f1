/*
 * Hands a web address to the user's browser through SDL, after checking that it is an https
 * address with a host and that the opener program can be found. A refusal or failure is traced and
 * returned as false.
 */
#include "platform/WebLink.h"

#include "rt/Trace.h"

#include <SDL.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

namespace platform {

namespace {

// SDL hands the address to this program in a detached process and reports
// success whether or not it exists, so its absence is checked first.
constexpr const char* kOpener = "xdg-open";

bool onPath(std::string_view program) {
  const char* path = std::getenv("PATH");
  if (path == nullptr) return false;
  std::string_view rest = path;
  while (true) {
    const std::size_t colon = rest.find(':');
    std::string dir(rest.substr(0, colon));
    // An empty PATH entry means the current folder, so "/bin::/usr/bin" is searched as "/bin", "."
    // and "/usr/bin".
    if (dir.empty()) dir = ".";
    if (access((dir + "/" + std::string(program)).c_str(), X_OK) == 0) return true;
    if (colon == std::string_view::npos) return false;
    rest.remove_prefix(colon + 1);
  }
}

}  // namespace

bool WebLink::isAllowed(std::string_view url) {
  constexpr std::string_view scheme = "https://";
  if (!url.starts_with(scheme)) return false;
  for (char c : url) {
    // Without the cast, bytes from 0x80 up could be negative and count as control characters.
    const auto u = static_cast<unsigned char>(c);
    if (u <= 0x20 || u == 0x7F) return false;
  }
  const std::string_view rest = url.substr(scheme.size());
  const std::string_view host = rest.substr(0, rest.find_first_of("/?#"));
  return !host.empty();
}

bool WebLink::open(std::string_view url) {
  if (!isAllowed(url)) {
    TRACE("refused to open web address \"", url, "\": only https:// addresses are opened");
    return false;
  }
  if (!onPath(kOpener)) {
    TRACE("cannot open ", url, ": no browser (", kOpener, " is not on the PATH)");
    return false;
  }
  if (SDL_OpenURL(std::string(url).c_str()) != 0) {
    TRACE("cannot open ", url, ": ", SDL_GetError());
    return false;
  }
  return true;
}

}  // namespace platform
