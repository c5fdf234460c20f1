/*
 * Parses the whole script up front, then plays it back frame by frame. The constructor throws at
 * the first malformed line, so a bad script fails before it sends a single event. After each
 * frame, afterFrame lets follow note which state and sub-state are showing, counts the frames of
 * the one on top and passes the lines that are due to run. The position in the script only moves
 * forward, so a line whose screen never shows holds back every line after it.
 */
#include "shell/InputScript.h"

#include <SDL_events.h>
#include <SDL_mouse.h>

#include <charconv>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string_view>
#include <vector>

#include "Conductor.h"
#include "PlayState.h"
#include "flx/core/Engine.h"
#include "flx/core/State.h"
#include "flx/core/SubState.h"
#include "rt/Error.h"
#include "rt/Json.h"
#include "rt/Num.h"
#include "rt/Trace.h"

namespace {

const std::map<std::string, int, std::less<>> kMouseButtons = {
    {"mouse-left", SDL_BUTTON_LEFT}, {"mouse-middle", SDL_BUTTON_MIDDLE}, {"mouse-right", SDL_BUTTON_RIGHT}};

// SDL copies the event into its queue, so the caller's local one may go out of scope.
void push(SDL_Event& event) { SDL_PushEvent(&event); }

// The song clock and the notes of the chart the play state plays (the one
// a chart editor hands over), section by section.
void report() {
  const rt::Value notes = rt::Value::array();
  const rt::Value sections = PlayState::SONG.get("notes");
  for (std::size_t i = 0; i < sections.size(); ++i) notes.push(sections.at(i).get("sectionNotes"));
  TRACE("report: song position ", rt::formatFloat(Conductor::songPosition), " ms; notes by section ",
        rt::writeJson(notes));
}

}  // namespace

InputScript::InputScript(const std::filesystem::path& file) {
  std::ifstream in(file);
  if (!in) throw rt::Error("input script " + file.string() + ": cannot be read");
  std::string text;
  for (int number = 1; std::getline(in, text); ++number) {
    std::istringstream words(text);
    Line line;
    std::string what;
    // A blank line is skipped but still counted, so the numbers in error messages match the file.
    if (!(words >> line.state)) continue;
    const auto fail = [&](const std::string& problem) {
      return rt::Error("input script " + file.string() + ": line " + std::to_string(number) + " " + problem);
    };
    if (!(words >> line.frame >> what)) throw fail("needs a state, a frame and what to do");
    // "PlayState#2" becomes state "PlayState" with entry 2; without a '#' the entry stays 0 and
    // matches any.
    if (const auto hash = line.state.find('#'); hash != std::string::npos) {
      const std::string_view entry = std::string_view(line.state).substr(hash + 1);
      const auto [end, error] = std::from_chars(entry.data(), entry.data() + entry.size(), line.entry);
      // The whole rest must be a number of at least 1: "#", "#0" and "#2x" all fail.
      if (error != std::errc() || end != entry.data() + entry.size() || line.entry < 1) {
        throw fail("needs an entry number from 1 after '#'");
      }
      // Cut only now, because `entry` above is a view into this string.
      line.state.resize(hash);
    }
    const auto upOrDown = [&] {
      std::string direction;
      if (!(words >> direction) || (direction != "down" && direction != "up")) throw fail("needs \"down\" or \"up\"");
      return direction == "down";
    };
    if (what == "quit") {
      line.action = Action::Quit;
    } else if (what == "report") {
      line.action = Action::Report;
    } else if (what == "mouse") {
      line.action = Action::MouseMove;
      if (!(words >> line.x >> line.y)) throw fail("needs the window point to move the mouse to");
    } else if (const auto button = kMouseButtons.find(what); button != kMouseButtons.end()) {
      line.action = Action::MouseButton;
      line.button = button->second;
      line.down = upOrDown();
    } else {
      // A key name may hold blanks ("Left Ctrl"): all words up to the last.
      std::vector<std::string> rest{what};
      // "Left Ctrl down" gives the three words Left, Ctrl and down; the last is taken off as the
      // direction and the others are joined again as "Left Ctrl". A key name with no direction
      // leaves nothing after that and fails.
      for (std::string word; words >> word;) rest.push_back(word);
      const std::string direction = rest.back();
      rest.pop_back();
      if (rest.empty() || (direction != "down" && direction != "up")) throw fail("needs \"down\" or \"up\"");
      std::string name = rest.front();
      for (std::size_t i = 1; i < rest.size(); ++i) name += " " + rest[i];
      line.action = Action::Key;
      line.key = SDL_GetKeyFromName(name.c_str());
      if (line.key == SDLK_UNKNOWN) throw fail("names no key: " + name);
      line.down = direction == "down";
    }
    lines_.push_back(std::move(line));
  }
}

// Does nothing while the same screen object stays on show. A closed sub-state is not cleared from
// `shown`, so the same object shown again counts as no new entry, while a new object of that name
// does.
void InputScript::follow(const std::shared_ptr<const flx::State>& screen, Shown& shown, std::string_view verb) {
  if (screen == shown.screen.lock()) return;
  shown.screen = screen;
  shown.name = screen->stateName();
  // The map starts a new name at 0, so its first screen is entry 1, as scripts count them. States
  // and sub-states share this map.
  shown.entry = ++entries_[shown.name];
  TRACE(verb, " ", shown.name);
}

void InputScript::afterFrame(const flx::Engine& engine) {
  const std::shared_ptr<flx::State>& state = engine.state();
  if (!state) return;
  // The state goes before its sub-state, so a frame that brings both traces "entered" ahead of
  // "opened".
  follow(state, state_, "entered");
  const std::shared_ptr<flx::SubState>& subState = state->subState();
  if (subState) follow(subState, subState_, "opened");

  const Shown& shown = subState ? subState_ : state_;
  const std::shared_ptr<const flx::State> screen = shown.screen.lock();
  // Opening or closing a sub-state changes the screen on top, and either way the count starts
  // over.
  if (screen != showing_.lock()) {
    showing_ = screen;
    framesShown_ = 0;
  }
  // Counted before the lines are checked, so a screen's first frame is frame 1, and a line asking
  // for 0 or 1 is due on it.
  ++framesShown_;
  // Several lines can run after one frame. A line whose frame has already passed runs at once: 10
  // written after 12 on the same screen fires together with the 12.
  while (next_ < lines_.size()) {
    const Line& line = lines_[next_];
    if (line.state != shown.name || (line.entry != 0 && line.entry != shown.entry) || framesShown_ < line.frame) break;
    run(line);
    ++next_;
  }
}

void InputScript::run(const Line& line) {
  SDL_Event event{};
  switch (line.action) {
    case Action::Quit:
      event.type = SDL_QUIT;
      push(event);
      break;
    case Action::Key:
      event.type = line.down ? SDL_KEYDOWN : SDL_KEYUP;
      event.key.state = line.down ? SDL_PRESSED : SDL_RELEASED;
      event.key.keysym.sym = line.key;
      // The scancode follows from the key through SDL's current keyboard layout, so code reading
      // either field sees the same key.
      event.key.keysym.scancode = SDL_GetScancodeFromKey(line.key);
      push(event);
      break;
    case Action::MouseMove:
      event.type = SDL_MOUSEMOTION;
      event.motion.x = line.x;
      event.motion.y = line.y;
      // Worked out before the stored place is updated. From the start at 0, 0, a move to 700, 380
      // is relative by just that; a next one to 720, 370 is relative by 20, -10.
      event.motion.xrel = line.x - mouseX_;
      event.motion.yrel = line.y - mouseY_;
      mouseX_ = line.x;
      mouseY_ = line.y;
      push(event);
      break;
    case Action::MouseButton:
      event.type = line.down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
      event.button.button = static_cast<Uint8>(line.button);
      event.button.state = line.down ? SDL_PRESSED : SDL_RELEASED;
      event.button.clicks = 1;
      event.button.x = mouseX_;
      event.button.y = mouseY_;
      push(event);
      break;
    case Action::Report:
      report();
      break;
  }
}
