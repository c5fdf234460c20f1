#pragma once
// Typed text for text fields: G::textInput(). The system's text events
// (SDL_TEXTINPUT: layout, shift and compose already applied) and the editing
// keys, with the operating system's key repeat, gathered between steps and
// handed out for one step, like the keyboard's JUST_ states. The keyboard
// service still sees every key; a screen that must not act on keys typed
// into a field asks the field whether it has the focus.
//
// start() asks the system for text events (and an on-screen keyboard where
// there is one) while a field has the focus; stop() when none has.
#include <string>
#include <vector>

#include "flx/core/EngineService.h"

namespace flx {

class TextInput : public EngineService {
 public:
  void onEvent(const SDL_Event& event) override;
  void beginStep() override;
  void onStateSwitch() override;

  /// One piece of typing: text (UTF-8), or an editing key (Key::BACKSPACE,
  /// DELETE, LEFT, RIGHT, HOME or END) when `key` is not Key::NONE.
  struct Entry {
    std::string text;
    int key;
    bool operator==(const Entry&) const = default;
  };
  /// What was typed since the last step, in order, key repeats included.
  const std::vector<Entry>& entries() const { return entries_; }

  void start();
  void stop();
  bool started() const { return started_; }

 private:
  std::vector<Entry> entries_, pending_;
  bool started_ = false;
};

namespace G {
TextInput& textInput();
}

}  // namespace flx
