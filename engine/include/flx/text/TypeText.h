#pragma once
// A text that types itself out, one character per `delay` seconds, with a
// typing sound per step and a callback when the whole text shows.
//
//   auto typed = std::make_shared<TypeText>(190, 500, 832, "", 32);
//   typed->sounds = {G::sound().load("assets/sounds/pixelText.ogg", 0.6)};
//   typed->resetText("Hey there!");
//   typed->start(0.04, true);
//
// Each update while typing: timer += elapsed; once timer ≥ delay the shown
// length grows by int(timer / delay) (clamped to the text) and timer keeps
// the remainder. Every growth plays one of `sounds`. With autoErase the text
// is erased again (after waitTime, eraseDelay per character) once typed.
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "flx/text/Text.h"

namespace flx {

class Sound;

class TypeText : public Text {
 public:
  /// The text is what will be typed; it shows empty until start.
  TypeText(double x = 0, double y = 0, double fieldWidth = 0, std::string text = "", int size = 8,
           bool embeddedFont = true);

  /// Seconds per typed character.
  double delay = 0.05;
  /// Seconds per erased character.
  double eraseDelay = 0.02;
  /// Seconds the typed text stays before autoErase erases it.
  double waitTime = 1;
  bool autoErase = false;
  /// Holds typing and erasing where they are.
  bool paused = false;
  /// One of these plays (picked by G::random()) at every growth.
  std::vector<std::shared_ptr<Sound>> sounds;
  /// A typing sound still playing is left to finish rather than restarted,
  /// and the sounds are not cut off when the text is complete.
  bool finishSounds = false;
  /// Runs once each time the whole text has been typed.
  std::function<void()> completeCallback;

  /// Empties the shown text and stops; `text` is typed at the next start.
  void resetText(std::string text);
  /// Starts (or resumes) typing, `delay` seconds per character when given
  /// (> 0). forceRestart starts again from nothing.
  void start(double delay = 0, bool forceRestart = false, bool autoErase = false,
             std::function<void()> callback = nullptr);
  /// Shows the whole text at once (or, while erasing, nothing).
  void skip();

  /// The text that is being typed.
  const std::string& finalText() const { return finalText_; }
  bool typing() const { return typing_; }

  void update(double elapsed) override;

 private:
  void onComplete();
  void playTypingSound();

  std::string finalText_;
  std::size_t length_ = 0;
  double timer_ = 0;
  double waitTimer_ = 0;
  bool typing_ = false;
  bool erasing_ = false;
  bool waiting_ = false;
};

}  // namespace flx
