#pragma once
// A one-line text field. A click on it gives it the keyboard focus (and
// starts the system's text input); a click elsewhere takes the focus away.
// With the focus, typed text goes in at the caret, and BACKSPACE, DELETE,
// LEFT, RIGHT, HOME and END edit, with key repeat. The keyboard still sees
// every key: a screen whose keys must not fire while the user types asks
// hasFocus().
//
//   typingShit = std::make_shared<ui::InputText>(10, 10, 70, _song.song, 8);
//   if (!typingShit->hasFocus() && G::keys().justPressed(Key::SPACE)) ...
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "flx/ui/Widget.h"

namespace flx::ui {

class InputText : public Widget {
 public:
  InputText(double x = 0, double y = 0, int width = 150, std::string text = "", int size = look::TEXT_SIZE);

  const std::string& text() const { return field_->text(); }
  /// Replaces the text; the caret goes to its end.
  void setText(std::string_view text);
  /// Byte offset of the caret in the text.
  std::size_t caret() const { return caret_; }

  bool hasFocus() const { return focus_; }
  void setFocus(bool focus);

  void update(double elapsed) override;
  void draw() override;
  void destroy() override;

 private:
  void type(const std::string& typed);
  void edit(int key);
  void placeCaret();

  Box box_;
  std::shared_ptr<Text> field_;
  std::shared_ptr<Sprite> caretMark_;
  std::size_t caret_ = 0;
  bool focus_ = false;
  double blink_ = 0;
};

}  // namespace flx::ui
