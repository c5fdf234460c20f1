/*
 * Prints an error to stderr and, where a real display is in use, also shows it in a message box.
 */
#include "platform/MessageBox.h"

#include <SDL.h>

#include <cstdio>
#include <string>

namespace platform {

namespace {

bool haveDisplay() {
  if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return false;
  const char* driver = SDL_GetCurrentVideoDriver();
  // These two drivers count as running video but show nothing to a user.
  return driver && std::string_view(driver) != "dummy" && std::string_view(driver) != "offscreen";
}

}  // namespace

void MessageBox::showError(std::string_view title, std::string_view text) {
  const std::string t(title);
  const std::string m(text);
  // Printed first, because the box blocks until it is dismissed.
  std::fprintf(stderr, "%s: %s\n", t.c_str(), m.c_str());
  if (haveDisplay()) SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, t.c_str(), m.c_str(), nullptr);
}

}  // namespace platform
