#include "platform/WebLink.h"

#include "rt/Trace.h"

#include <SDL.h>

#include <string>

namespace platform {

bool WebLink::isAllowed(std::string_view url) {
  constexpr std::string_view scheme = "https://";
  if (!url.starts_with(scheme)) return false;
  for (char c : url) {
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
  if (SDL_OpenURL(std::string(url).c_str()) != 0) {
    TRACE("cannot open ", url, ": ", SDL_GetError());
    return false;
  }
  return true;
}

}  // namespace platform
