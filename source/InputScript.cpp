/*
 * Parses the whole script up front, so a bad line throws before any event is sent. After that,
 * afterFrame counts frames in the current state and sends lines strictly in file order.
 */
#include "InputScript.h"

#include <SDL_events.h>

#include <fstream>
#include <memory>
#include <sstream>

#include "flx/Engine.h"
#include "flx/State.h"
#include "rt/Error.h"
#include "rt/Trace.h"

namespace {

void send(const std::optional<SDL_Keycode>& key, bool down) {
  SDL_Event event{};
  if (!key) {
    event.type = SDL_QUIT;
  } else {
    event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    event.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    event.key.keysym.sym = *key;
    // A real key press carries both codes, so the scancode is derived from the keycode.
    event.key.keysym.scancode = SDL_GetScancodeFromKey(*key);
  }
  SDL_PushEvent(&event);
}

}  // namespace

InputScript::InputScript(const std::filesystem::path& file) {
  std::ifstream in(file);
  if (!in) throw rt::Error("input script " + file.string() + ": cannot be read");
  std::string text;
  // Blank lines are skipped but still counted, so the number in an error matches the file.
  for (int number = 1; std::getline(in, text); ++number) {
    std::istringstream words(text);
    Line line;
    std::string key;
    std::string action;
    if (!(words >> line.state)) continue;
    const auto fail = [&](const std::string& what) {
      return rt::Error("input script " + file.string() + ": line " + std::to_string(number) + " " + what);
    };
    if (!(words >> line.frame >> key)) throw fail("needs a state, a frame and a key");
    if (key != "quit") {
      if (!(words >> action) || (action != "down" && action != "up")) throw fail("needs \"down\" or \"up\"");
      const SDL_Keycode code = SDL_GetKeyFromName(key.c_str());
      if (code == SDLK_UNKNOWN) throw fail("names no key: " + key);
      line.key = code;
      line.down = action == "down";
    }
    lines_.push_back(std::move(line));
  }
}

void InputScript::afterFrame(const flx::Engine& engine) {
  const std::shared_ptr<flx::State>& state = engine.state();
  if (!state) return;
  if (state != currentState_.lock()) {
    currentState_ = state;
    currentName_ = state->stateName();
    framesInState_ = 0;
    TRACE("entered ", currentName_);
  }
  // The frame that first sees a state counts as 1, so a line with frame 30 is sent after its 30th
  // frame.
  ++framesInState_;
  // Only the next unsent line is looked at: one waiting for another state holds back all lines
  // after it. Several due lines go out in the same frame.
  while (next_ < lines_.size() && lines_[next_].state == currentName_ && framesInState_ >= lines_[next_].frame) {
    send(lines_[next_].key, lines_[next_].down);
    ++next_;
  }
}
