/*
 * A single-line text field with a caret. A mouse press sets or drops the focus, and while focused
 * update() feeds the queued entries in order to type() for text and edit() for keys. caret_ is a
 * byte offset into the UTF-8 text and must stay on a character boundary, which the two stepping
 * helpers see to; draw() turns it into a position.
 */
#include "flx/ui/InputText.h"

#include <cmath>

#include "flx/core/G.h"
#include "flx/input/KeyCode.h"
#include "flx/input/Mouse.h"
#include "flx/input/TextInput.h"

namespace flx::ui {

namespace {
constexpr double kBlinkSeconds = 0.5;
// The text's gutter: where the first glyph starts inside the field.
constexpr int kGutter = 2;

// UTF-8 continuation bytes have the form 10xxxxxx.
bool isContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// In "aé", which is three bytes long, stepping back from 3 skips the continuation byte and lands
// on 1.
std::size_t previousCharacter(const std::string& text, std::size_t at) {
  if (at == 0) return 0;
  --at;
  while (at > 0 && isContinuationByte(text[at])) --at;
  return at;
}

std::size_t nextCharacter(const std::string& text, std::size_t at) {
  if (at >= text.size()) return text.size();
  ++at;
  while (at < text.size() && isContinuationByte(text[at])) ++at;
  return at;
}

// Typed text without control characters (a pasted tab or line break).
std::string printable(const std::string& typed) {
  std::string kept;
  for (char c : typed) {
    const auto byte = static_cast<unsigned char>(c);
    // The unsigned value matters: bytes of multi-byte characters are 0x80 or more and would be
    // negative, and so dropped, as signed chars.
    if (byte >= 0x20 && byte != 0x7F) kept += c;
  }
  return kept;
}

}  // namespace

InputText::InputText(double x, double y, int width, std::string text, int size) : Widget(x, y) {
  field_ = std::make_shared<Text>(0, 0, width, std::move(text), size);
  field_->setWordWrap(false);
  field_->color = look::INK;
  // The field is made first because the box takes its height, but added after the box.
  box_ = addBox(0, 0, width, static_cast<int>(field_->height), look::FIELD);
  add(field_);
  caretMark_ = std::make_shared<Sprite>();
  caretMark_->makeGraphic(1, static_cast<int>(field_->height) - 2 * kGutter, look::INK);
  add(caretMark_);
  caret_ = this->text().size();
}

// Moves the caret to the end, so type() and edit() write to field_ directly and place the caret
// themselves.
void InputText::setText(std::string_view text) {
  field_->setText(text);
  caret_ = this->text().size();
}

void InputText::setFocus(bool focus) {
  // Keeps the start and stop calls paired: dropping a focus that was not held, as destroy() may
  // do, stops nothing.
  if (focus == focus_) return;
  focus_ = focus;
  blink_ = 0;
  box_.border->color = focus ? look::FOCUS : look::BORDER;
  if (focus) {
    G::textInput().start();
  } else {
    G::textInput().stop();
  }
}

void InputText::update(double elapsed) {
  Widget::update(elapsed);
  if (G::mouse().justPressed()) {
    if (pointerOver(*box_.border)) {
      if (takeClick(*box_.border)) setFocus(true);
    } else {
      setFocus(false);
    }
  }
  if (!focus_) return;
  for (const TextInput::Entry& entry : G::textInput().entries()) {
    if (entry.key == Key::NONE) {
      type(entry.text);
    } else {
      edit(entry.key);
    }
  }
  // Cycles through one second, with the caret shown in the first half: 0.9 plus 0.2 wraps to 0.1.
  blink_ = std::fmod(blink_ + elapsed, 2 * kBlinkSeconds);
}

void InputText::type(const std::string& typed) {
  const std::string kept = printable(typed);
  if (kept.empty()) return;
  std::string now = text();
  now.insert(caret_, kept);
  const std::size_t caret = caret_ + kept.size();
  field_->setText(now);
  caret_ = caret;
}

void InputText::edit(int key) {
  std::string now = text();
  if (key == Key::BACKSPACE && caret_ > 0) {
    const std::size_t from = previousCharacter(now, caret_);
    now.erase(from, caret_ - from);
    caret_ = from;
    field_->setText(now);
  } else if (key == Key::DELETE && caret_ < now.size()) {
    // The caret stays put, as the removed character lies after it.
    now.erase(caret_, nextCharacter(now, caret_) - caret_);
    field_->setText(now);
  } else if (key == Key::LEFT) {
    caret_ = previousCharacter(now, caret_);
  } else if (key == Key::RIGHT) {
    caret_ = nextCharacter(now, caret_);
  } else if (key == Key::HOME) {
    caret_ = 0;
  } else if (key == Key::END) {
    caret_ = now.size();
  }
}

void InputText::placeCaret() {
  // The width of the text before the caret gives its x position.
  caretMark_->x = field_->x + kGutter + field_->runWidth(std::string_view(text()).substr(0, caret_));
  caretMark_->y = field_->y + kGutter;
}

void InputText::draw() {
  handDown();
  drawPart(*box_.border);
  drawPart(*box_.fill);
  drawPart(*field_);
  if (focus_ && blink_ < kBlinkSeconds) {
    placeCaret();
    drawPart(*caretMark_);
  }
}

void InputText::destroy() {
  // Ends text input if this field still had the focus.
  setFocus(false);
  Widget::destroy();
}

}  // namespace flx::ui
