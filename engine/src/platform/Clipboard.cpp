/*
 * Sets and gets clipboard text through SDL, or through a string held in the process while SDL
 * video is not running. The choice is made anew on each call, so text stored before video starts
 * is not what getText returns afterwards.
 */
#include "platform/Clipboard.h"

#include "rt/Trace.h"

#include <SDL.h>

#include <mutex>

namespace platform {

namespace {

bool haveVideo() { return SDL_WasInit(SDL_INIT_VIDEO) != 0; }

// Stands for the system clipboard, which is one per process as well.
struct MemoryClipboard {
  std::mutex mutex;
  std::string text;
};

MemoryClipboard& memory() {
  static MemoryClipboard clipboard;
  return clipboard;
}

}  // namespace

bool Clipboard::setText(std::string_view text) {
  if (!haveVideo()) {
    std::lock_guard lock(memory().mutex);
    memory().text = std::string(text);
    return true;
  }
  if (SDL_SetClipboardText(std::string(text).c_str()) != 0) {
    TRACE("clipboard refused the text: ", SDL_GetError());
    return false;
  }
  return true;
}

std::string Clipboard::getText() {
  if (!haveVideo()) {
    std::lock_guard lock(memory().mutex);
    return memory().text;
  }
  char* text = SDL_GetClipboardText();
  std::string out = text ? text : "";
  // SDL allocated this text, so it is copied first and then released with SDL's own free.
  SDL_free(text);
  return out;
}

}  // namespace platform
