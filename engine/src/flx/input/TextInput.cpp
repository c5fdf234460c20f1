/*
 * Gathers typed text and editing keys from SDL events and hands them out one step at a time.
 * onEvent appends to a pending list, and beginStep turns that list into the entries of the new
 * step, so what arrives later waits for the next one. start and stop switch the system text input
 * and ignore a repeated call.
 */
#include "flx/input/TextInput.h"

#include <SDL.h>

#include <algorithm>
#include <array>

#include "flx/core/Engine.h"
#include "flx/core/G.h"
#include "flx/input/KeyCode.h"

namespace flx {
namespace {

bool isEditKey(int key) {
  static constexpr std::array kEditKeys{Key::BACKSPACE, Key::DELETE, Key::LEFT, Key::RIGHT, Key::HOME, Key::END};
  return std::find(kEditKeys.begin(), kEditKeys.end(), key) != kEditKeys.end();
}

// Without SDL video (tests) there is no system text input to switch.
bool haveVideo() { return SDL_WasInit(SDL_INIT_VIDEO) != 0; }

}  // namespace

void TextInput::onEvent(const SDL_Event& event) {
  if (event.type == SDL_TEXTINPUT) {
    pending_.push_back({event.text.text, Key::NONE});
  } else if (event.type == SDL_KEYDOWN) {
    const int key = Key::fromSdl(event.key.keysym.sym);
    // Other keys are skipped, since the characters they type arrive as SDL_TEXTINPUT.
    if (isEditKey(key)) pending_.push_back({"", key});
  }
}

void TextInput::beginStep() {
  entries_ = std::move(pending_);
  // A moved-from container has no promised contents, so it is emptied before onEvent appends
  // again.
  pending_.clear();
}

void TextInput::onStateSwitch() {
  stop();
  entries_.clear();
  pending_.clear();
}

void TextInput::start() {
  if (started_) return;
  started_ = true;
  if (haveVideo()) SDL_StartTextInput();
}

void TextInput::stop() {
  if (!started_) return;
  started_ = false;
  if (haveVideo()) SDL_StopTextInput();
}

TextInput& G::textInput() { return engine().service<TextInput>(); }

}  // namespace flx
